// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

class DeviceActions;
class DeviceSession;
class MainWindow;
class UnitReadout;

// "连续监测": the signal query again and again while the toggle is on, every 2 s on the serial connection and every 3 s
// on the relay connection, each reading in the read-out and the plot. A reading never starts while another action
// runs (that tick is passed over); the watch stops when the toggle is switched off, when another action is
// asked for, when the settings page is left, or when the connection is not ready.
class SignalWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int SerialBeatMs = 2000;
    static constexpr int RelayBeatMs = 3000;

    SignalWatcher(MainWindow* window, DeviceSession* session, DeviceActions* actions, UnitReadout* readout);

    bool watching() const { return m_timer.isActive(); }
    bool readingRuns() const { return m_reading; }
    void start();
    void stop();

signals:
    // A reading of the watch arrived (its answer as received).
    void reading(const QByteArray& answer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void onActionStarting();

    MainWindow* m_window;
    DeviceSession* m_session;
    UnitReadout* m_readout;
    QTimer m_timer;
    bool m_reading = false; // the running query is the watch's own
};
