#pragma once

#include "LinkStatus.h"

#include "link/RelayAddress.h"
#include "link/RelayRoad.h"
#include "link/SerialRoad.h"

#include <QObject>

class TFormMain;

// The window's two roads to the unit: the port selector with ButtonOpen, and the relay button with the
// socket's events. Feeds the status timer and picks the road of an action from the mode box.
class DeviceLink : public QObject, public LinkStatus
{
    Q_OBJECT
public:
    DeviceLink(TFormMain* form, const RelayAddress& relay);

    bool serialOpen() const override { return m_serial.isOpen(); }
    bool relayConnected() const override { return m_relay.isConnected(); }

    // The road of an action, chosen once when it starts: local mode the port, remote mode the relay.
    // Call it once per action, after taking busy().
    DeviceRoad& currentRoad();
    SerialRoad& serialRoad() { return m_serial; }
    RelayRoad& relayRoad() { return m_relay; }
    // True while a device action waits for the unit.
    bool& busy() { return m_busy; }

    void ComboBoxDownComDropDown();
    void ComboBoxDownComChange();
    void ButtonOpenClick();
    void ButtonTcpConClick();
    void IdTCPClient1Connect();
    void IdTCPClient1Disconnect();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString chosenPortName() const;
    void onFault(const DeviceRoad& road, const QString& message);

    TFormMain* m_form;
    // The filtered box, kept apart from the form: the filter still sees its events while the form is being
    // destroyed, when the form's own accessors may no longer be called.
    QObject* m_ports;
    RelayAddress m_relayAddress;
    SerialRoad m_serial;
    RelayRoad m_relay;
    bool m_busy = false;
    DeviceRoad* m_actionRoad = nullptr; // the road of the running action, while m_busy
    bool m_refilling = false;
};
