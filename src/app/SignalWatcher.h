// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

class DeviceActions;
class DeviceChoices;
class DeviceSession;
class UnitReadout;
class QWidget;

// "连续监测": the signal query again and again while the toggle is on, at the watch interval of the connection
// chosen (ServiceCommands::signalWatchIntervalMs), each reading in the read-out and the plot. A reading never
// starts while another action runs (that tick is passed over); the watch stops when the toggle is switched off,
// when another action is asked for, when the settings page is left, or when the connection is not ready.
class SignalWatcher : public QObject
{
    Q_OBJECT
public:
    // page: the settings page, whose leaving ends the watch; its window is the parent of the refusal's box.
    SignalWatcher(QWidget* page, DeviceSession* session, DeviceActions* actions, const DeviceChoices* choices,
                  UnitReadout* readout);

    bool watching() const { return m_timer.isActive(); }
    bool readingRuns() const { return m_reading; }
    // Start and stop show on the toggle as well.
    void start();
    void stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    void onActionStarting();

    QWidget* m_page;
    DeviceSession* m_session;
    const DeviceChoices* m_choices;
    UnitReadout* m_readout;
    QTimer m_timer;
    bool m_reading = false; // the running query is the watch's own
};
