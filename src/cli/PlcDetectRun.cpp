// SPDX-License-Identifier: MIT
#include "PlcDetectRun.h"

#include "CliOutput.h"
#include "PlcOutput.h"

#include <QCoreApplication>

// Runs a line detection on one port and prints what it found. start() hands the probes to
// m_detection, whose finished signal leads to onFinished(); there a lost port, a stop and a normal
// end are told apart and the exit code is chosen.
PlcDetectRun::PlcDetectRun(bool json, QIODevice& out, QIODevice& err, CliCommand::Done done)
    : PlcPortRun(out, err, std::move(done)), m_json(json), m_detection(m_connection, m_master)
{
    connect(&m_detection, &LineDetection::finished, this, &PlcDetectRun::onFinished);
}

void PlcDetectRun::start(const QString& portName, const QList<ModbusRequest>& probes, int waitMs)
{
    QString refusal;
    if (!m_detection.start(portName, probes, waitMs, &refusal))
        finish(1, refusal);
}

void PlcDetectRun::onFinished(const DetectionResult& result)
{
    if (!result.portLost.isEmpty())
        return finish(1, result.portLost);
    if (result.stopped)
        return finish(InterruptedExit, QCoreApplication::translate("PlcDetectRun", "已停止"));
    if (m_json)
        m_out.write(CliOutput::jsonLine(PlcOutput::detectionJson(result)));
    else
        for (const QString& line : PlcOutput::detectionLines(result))
            CliOutput::line(m_out, line);
    // A detection that ran to its end without finding a line counts as a failure.
    finish(result.found.isEmpty() ? 1 : 0);
}

void PlcDetectRun::interrupted()
{
    m_detection.stop();
}
