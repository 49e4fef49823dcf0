// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaMethod>

// Whether a signal of an object has had a listener, kept by the object's connectNotify(), so that code run for
// every command of every unit reads a member instead of asking QObject::isSignalConnected(), which takes a lock
// and reads the object's connection lists (for one of a thousand units, rarely in the cache). Once yes, it stays
// yes: disconnectNotify() may run under that lock, where asking again would deadlock, and a yes after the last
// listener has gone costs only the work done for no one.
class SignalListeners
{
public:
    explicit SignalListeners(const QMetaMethod& signal) : m_signal(signal) {}

    bool any() const { return m_any; }

    // From connectNotify(signal).
    void connected(const QMetaMethod& signal)
    {
        if (signal == m_signal)
            m_any = true;
    }

private:
    QMetaMethod m_signal;
    bool m_any = false;
};
