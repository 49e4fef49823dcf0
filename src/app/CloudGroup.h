// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

struct CommSettings;
class ProtocolPanel;
class QComboBox;
class QSpinBox;
class QStackedWidget;
class TcpPanel;

// GroupBox1 "云端参数设置": the cloud protocol, the upload period and the four protocol panels sharing one
// place, exactly one of them shown.
class CloudGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit CloudGroup(QWidget* parent = nullptr);

    // Shows the chosen protocol's panel; an index outside 0..3 changes nothing.
    void onProtocolChosen();

    // The protocol box, the upload period and every panel's entries from settings; the chosen protocol's panel
    // is shown. For a protocol without a record the box is left without a choice and the panel shown stays.
    void showSettings(const CommSettings& settings);

    // Remote mode locks the protocol box and the panels.
    void setCloudEditable(bool editable);

    QComboBox* protocolBox() const { return m_protocol; }
    QSpinBox* uploadPeriod() const { return m_uploadPeriod; }
    ProtocolPanel* panel(int protocol) const;
    const QList<ProtocolPanel*>& panels() const { return m_panels; }
    TcpPanel* tcpPanel() const;

private:
    void showPanel(int protocol);

    QComboBox* m_protocol;
    QSpinBox* m_uploadPeriod;
    QStackedWidget* m_stack;
    QList<ProtocolPanel*> m_panels;
};
