// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

// Ctrl+C (and SIGTERM on Linux) as a signal of the event loop. What the system calls on the interruption only
// hands it to the loop (a byte into a pipe on Linux; a queued call from the console's own thread on Windows),
// which emits interrupted().
class CliInterrupts : public QObject
{
    Q_OBJECT
public:
    static CliInterrupts& instance();
    // Catches the interruptions from now on; false when that could not be set up (they then end the process as
    // before).
    bool install();

signals:
    void interrupted();

private:
    CliInterrupts() = default;

    bool m_installed = false;
};
