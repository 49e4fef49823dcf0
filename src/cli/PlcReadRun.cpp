// SPDX-License-Identifier: MIT
#include "PlcReadRun.h"

#include "CliOutput.h"
#include "PlcOutput.h"

#include "plc/PlcPassJson.h"
#include "plc/PlcWords.h"

#include <QCoreApplication>

// Runs passes over a project's variables and prints each, with a clock and a one-shot timer
// keeping the beat. start() opens the port and begins the first pass; onFinished() prints it and
// either ends the run or arms the timer for startPass(). m_lastExit stays -1 until a pass was
// printed, which tells a stop in the first pass from a later one.
PlcReadRun::PlcReadRun(const Project& project, const Options& options, QIODevice& out, QIODevice& err,
                       CliCommand::Done done)
    : PlcPortRun(out, err, std::move(done)), m_project(project), m_options(options), m_check(m_master)
{
    m_beat.setSingleShot(true);
    connect(&m_beat, &QTimer::timeout, this, &PlcReadRun::startPass);
    connect(&m_check, &PlcCheck::finished, this, &PlcReadRun::onFinished);
}

void PlcReadRun::start(const QString& portName, const LineSettings& line)
{
    m_line = line;
    if (!openPort(portName, line))
        return;
    m_clock.start();
    startPass();
}

void PlcReadRun::startPass()
{
    QString refusal;
    if (!m_check.start(m_project, m_options.blocks, &refusal))
        finish(1, refusal);
}

void PlcReadRun::onFinished(const PlcPassResult& passed)
{
    PlcPassResult result = passed;
    // The line as opened: the project's, or the one --line gave.
    result.line = m_line;
    if (!result.portLost.isEmpty())
        return finish(1, result.portLost);
    // A later pass that is stopped is not printed and ends quietly with the code of the last full
    // pass.
    if (result.stopped)
        return finish(m_lastExit >= 0 ? m_lastExit : InterruptedExit,
                      m_lastExit >= 0 ? QString() : QCoreApplication::translate("PlcReadRun", "已停止"));
    if (m_options.json)
        m_out.write(CliOutput::jsonLine(PlcPassJson::write(m_project.table, result)));
    else
        for (const QString& line : PlcOutput::passLines(m_project.table, result))
            CliOutput::line(m_out, line);
    m_lastExit = result.allOk() ? 0 : 1;
    ++m_passes;
    if (!m_options.watch || (m_options.count > 0 && m_passes >= m_options.count))
        return finish(m_lastExit);
    // Counted from the start of the clock: at 1000 ms, after two passes and 1700 ms the wait is
    // 300 ms; after 2300 ms it is -300, raised to 0.
    const qint64 due = qint64(m_options.intervalMs) * m_passes - m_clock.elapsed();
    m_beat.start(int(std::max<qint64>(0, due)));
}

void PlcReadRun::interrupted()
{
    // The run does not end here while a pass is going on: onFinished() sees stopped and picks the
    // exit code.
    if (m_check.running()) {
        m_check.stop();
        return;
    }
    finish(m_lastExit >= 0 ? m_lastExit : InterruptedExit);
}
