// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// A wait of at least the given time, ended by expired() from the event loop. Every wait of a thread shares one
// timer of the event loop, kept on the earliest wait: a batch runs a thousand units, each always waiting on
// something, and the event loop's own list of timers costs time in proportion to its length on every start.
class WaitTimer : public QObject
{
    Q_OBJECT
public:
    explicit WaitTimer(QObject* parent = nullptr);
    ~WaitTimer() override;

    // Starts (or restarts) the wait.
    void start(int milliseconds);
    void stop();
    bool isActive() const { return m_active; }

signals:
    void expired();

private:
    friend class WaitSchedule;

    bool m_active = false;
    int m_slot; // where the schedule keeps which start() of this wait is running
};
