#pragma once

#include "device/SessionResult.h"
#include "link/ExchangeTiming.h"

#include <QObject>

class DeviceSession;
class MainWindow;

// The service buttons, the download with its stop button (and Esc) and the "快速下载" choice: each action
// chooses its road from the mode box, is started on the device session and reported when the session says it
// ended. One action at a time: a click while another runs is refused. The session's transcript goes to the
// window's "通讯记录".
class DeviceActions : public QObject
{
    Q_OBJECT
public:
    DeviceActions(MainWindow* window, DeviceSession* session);

    // Tests shorten the waits; the window uses the unit's real ones.
    void setTiming(const ExchangeTiming& timing);

    void enterConfigMode();
    void restartUnit();
    void readDeviceInfo();
    void readSignalStrength();
    void startDownload();
    // "停止" and Esc: a running download stops between two commands.
    void stopDownload();

    static QString busyMessage();

signals:
    // An action ended and its result has been shown (the message box closed).
    void actionFinished();
    // A button asks for an action, before anything is checked: the signal watch gives way.
    void actionStarting();
    // A service query went out (the device information, the signal, the restart).
    void queryStarted(const QByteArray& command);

private:
    // Chooses the road from the mode box; false, with the refusal shown, when nothing may start.
    bool prepare(bool gatherFirst);
    void query(const QByteArray& command, const QString& name);
    void onFinished(const SessionResult& result);
    void showDownloadResult(const SessionResult& result);
    // A road that failed under a service command: the error box naming the port or the relay and the reason.
    void showLinkError(const SessionResult& result);
    void updateStop();

    MainWindow* m_window;
    DeviceSession* m_session;
};
