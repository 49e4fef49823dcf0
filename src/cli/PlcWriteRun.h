// SPDX-License-Identifier: MIT
#pragma once

#include "PlcPortRun.h"

#include "modbus/ModbusRequest.h"
#include "project/VariableRecord.h"

// `plc write`: one write request, after the confirmation was given; exit 0 when the PLC took it.
class PlcWriteRun : public PlcPortRun
{
    Q_OBJECT
public:
    PlcWriteRun(const VariableRecord& record, const ModbusRequest& request, int waitMs, QIODevice& out, QIODevice& err,
                CliCommand::Done done);
    void start(const QString& portName, const LineSettings& line);

private:
    void onFinished(const RtuOutcome& outcome);
    void interrupted() override;

    VariableRecord m_record;
    ModbusRequest m_request;
    int m_waitMs;
};
