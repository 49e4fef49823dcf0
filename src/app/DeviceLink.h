#pragma once

#include "LinkStatus.h"

#include "link/RelayAddress.h"

#include <QObject>

class DeviceSession;
class RelayRoad;
class SerialRoad;
class MainWindow;

// The window's two roads to the unit, held by the device session: the port selector with ButtonOpen, and the
// relay button with the socket's events. Feeds the status timer.
class DeviceLink : public QObject, public LinkStatus
{
    Q_OBJECT
public:
    DeviceLink(MainWindow* window, DeviceSession* session, const RelayAddress& relay);

    bool serialOpen() const override;
    bool relayConnected() const override;

    SerialRoad& serialRoad();
    RelayRoad& relayRoad();

    void refillPortList();
    void onPortChoiceChanged();
    void toggleSerialPort();
    void toggleRelayConnection();
    void onRelayConnected();
    void onRelayDisconnected();

    // The captions of the error boxes of the two roads.
    static QString serialErrorCaption();
    static QString relayErrorCaption();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow* m_window;
    DeviceSession* m_session;
    // The filtered box, kept apart from the window: the filter still sees its events while the window is being
    // destroyed, when the window's own accessors may no longer be called.
    QObject* m_ports;
    RelayAddress m_relayAddress;
    bool m_refilling = false;
};
