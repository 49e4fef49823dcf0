// SPDX-License-Identifier: MIT
#pragma once

#include "plc/LineDetection.h"
#include "plc/PlcReading.h"
#include "project/VariableTable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// What `plc read` and `plc detect` print: lines for a person, or one JSON object (on one line); a pass's JSON
// form is PlcPassJson's.
namespace PlcOutput {

// One line per variable (slot, name, register, value with unit, cloud value, status, reply time, hint), then
// the summary, then what to do when no station answered.
QStringList passLines(const VariableTable& table, const PlcPassResult& result);

// One line per setting that answered, with its stations; "没有找到" when none did.
QStringList detectionLines(const DetectionResult& result);
QJsonObject detectionJson(const DetectionResult& result);

} // namespace PlcOutput
