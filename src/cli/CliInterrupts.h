// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGINT and SIGTERM as a signal of the event loop: the handler only writes a byte to a pipe (all it may do
// safely), and a notifier on the pipe's other end emits interrupted() from the loop.
class CliInterrupts : public QObject
{
    Q_OBJECT
public:
    static CliInterrupts& instance();
    // Catches the two signals from now on; false when the pipe could not be made (they then end the process
    // as before).
    bool install();

signals:
    void interrupted();

private:
    CliInterrupts() = default;
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
};
