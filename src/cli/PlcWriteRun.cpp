// SPDX-License-Identifier: MIT
#include "PlcWriteRun.h"

#include "CliOutput.h"

#include "plc/PlcWords.h"

PlcWriteRun::PlcWriteRun(const VariableRecord& record, const ModbusRequest& request, int waitMs, QIODevice& out,
                         QIODevice& err, CliCommand::Done done)
    : PlcPortRun(out, err, std::move(done)), m_record(record), m_request(request), m_waitMs(waitMs)
{
    connect(&m_master, &RtuMaster::finished, this, &PlcWriteRun::onFinished);
}

void PlcWriteRun::start(const QString& portName, const LineSettings& line)
{
    if (openPort(portName, line))
        m_master.send(m_request, m_waitMs);
}

void PlcWriteRun::onFinished(const RtuOutcome& outcome)
{
    const QString failure = PlcWords::writeFailure(outcome);
    if (!failure.isEmpty())
        return finish(1, failure);
    CliOutput::line(m_out, PlcWords::written(m_record));
    finish(0);
}

void PlcWriteRun::interrupted()
{
    // A request on the line is let finish: the PLC may act on it either way, and its answer says whether it did.
}
