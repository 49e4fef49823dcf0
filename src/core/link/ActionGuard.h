#pragma once

// Lets only one device action run at a time: while one waits for the unit, the event loop keeps
// running and a second click would interleave two command streams on one line.
class ActionGuard
{
public:
    explicit ActionGuard(bool& busy) : m_busy(busy), m_acquired(!busy) { m_busy = true; }
    ~ActionGuard()
    {
        if (m_acquired)
            m_busy = false;
    }
    ActionGuard(const ActionGuard&) = delete;
    ActionGuard& operator=(const ActionGuard&) = delete;

    // False when another action was already running; the caller must then do nothing.
    bool acquired() const { return m_acquired; }

private:
    bool& m_busy;
    bool m_acquired;
};
