// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// A wait of at least the given time, whose end calls its owner's handler from the event loop. Every wait of a
// thread shares one timer of the event loop, kept on the earliest wait: a batch runs a thousand units, each
// always waiting on something, and the event loop's own list of timers costs time in proportion to its length
// on every start. The end is a direct call rather than a signal: each unit ends a wait for every command, and a
// signal's delivery looks at both objects' connection lists, which a thousand units keep out of the cache.
class WaitTimer
{
public:
    // expired: called once for each start() that runs to its end; it may start, stop or delete this wait.
    explicit WaitTimer(std::function<void()> expired);
    ~WaitTimer();
    WaitTimer(const WaitTimer&) = delete;
    WaitTimer& operator=(const WaitTimer&) = delete;

    // Starts (or restarts) the wait.
    void start(int milliseconds);
    void stop();
    bool isActive() const { return m_active; }

private:
    friend class WaitSchedule;

    std::function<void()> m_expired;
    bool m_active = false;
    int m_slot; // where the schedule keeps which start() of this wait is running
};
