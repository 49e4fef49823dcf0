// SPDX-License-Identifier: MIT
#pragma once

#include "PlcPortRun.h"

#include "plc/LineDetection.h"

// `plc detect`: every setting of the detection on the port; exit 0 when one answered, 1 when none did, 130
// when stopped.
class PlcDetectRun : public PlcPortRun
{
    Q_OBJECT
public:
    PlcDetectRun(bool json, QIODevice& out, QIODevice& err, CliCommand::Done done);
    void start(const QString& portName, const QList<ModbusRequest>& probes, int waitMs);

private:
    void onFinished(const DetectionResult& result);
    void interrupted() override;

    bool m_json;
    LineDetection m_detection;
};
