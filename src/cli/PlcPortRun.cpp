// SPDX-License-Identifier: MIT
#include "PlcPortRun.h"

#include "CliInterrupts.h"
#include "CliOutput.h"

// Opens the serial port for a PLC action and ends the run at most once, handing the exit code to
// done.
PlcPortRun::PlcPortRun(QIODevice& out, QIODevice& err, CliCommand::Done done)
    : m_out(out), m_err(err), m_master(m_connection), m_done(std::move(done))
{
    connect(&CliInterrupts::instance(), &CliInterrupts::interrupted, this, [this] {
        if (!m_finished)
            interrupted();
    });
}

bool PlcPortRun::openPort(const QString& portName, const LineSettings& line)
{
    QString error;
    if (!m_connection.open(SerialLine::forPlc(portName, line), &error)) {
        finish(1, error);
        return false;
    }
    m_master.setLine(line);
    return true;
}

void PlcPortRun::finish(int code, const QString& reason)
{
    if (m_finished)
        return;
    // Set before cancel(), close() and done, so that anything they trigger that calls finish()
    // again returns at the check above.
    m_finished = true;
    if (!reason.isEmpty())
        CliOutput::fail(m_err, reason);
    m_master.cancel();
    m_connection.close();
    m_done(code);
    deleteLater();
}
