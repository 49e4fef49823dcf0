// SPDX-License-Identifier: MIT
#pragma once

#include "ProtocolPanel.h"

class QCheckBox;
class QLineEdit;

// The four protocol panels with their controls, labels and defaults.
namespace ProtocolPanels {

// The address the four address entries start with.
QString defaultServerAddress();

ProtocolPanel* makeMqtt(QWidget* parent);
ProtocolPanel* makeScadaCloud(QWidget* parent);
ProtocolPanel* makeHttp(QWidget* parent);

} // namespace ProtocolPanels

// PanelTCP: its registration packet entry follows the "允许" box.
class TcpPanel : public ProtocolPanel
{
    Q_OBJECT
public:
    explicit TcpPanel(QWidget* parent = nullptr);

    // Ticked: the registration packet can be edited. Cleared: it goes back to "00" and is disabled.
    void onRegisterToggled();

protected:
    void afterShow() override;

private:
    QCheckBox* m_registerEnabled;
    QLineEdit* m_registerPacket;
};
