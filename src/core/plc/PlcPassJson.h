// SPDX-License-Identifier: MIT
#pragma once

#include "PlcReading.h"

#include "project/Project.h"
#include "project/VariableTable.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A pass as `dtuconf-cli plc read --json` prints it, and read back from that output for the commissioning
// report: `line`, `requests` and `variables` in slot order, each with its slot (0-based), name, station,
// register, the raw registers or bits, the value, the cloud's value, the status, the exception code, the reply
// fault, the reply time and the hints' words. Only codes are read back, never words: the values come again from
// the raw registers by the table's own rules, and the hints from what was read (all but the neighbouring
// addresses' hint, whose extra reads the output does not hold).
namespace PlcPassJson {

QJsonObject write(const VariableTable& table, const PlcPassResult& result);

// The status as the JSON form names it: "ok", "slow", "no-answer", "exception", "bad-reply", "scaling-invalid".
QString statusKey(PlcStatus status);

// The pass in text: one object, or one a line as `--watch` prints them (the last pass is read). Every
// variable must be the table's at its slot (name, station and register), or the readings belong to another
// table: false with the reason, as for text that is not such output.
bool read(const QByteArray& text, const Project& project, PlcPassResult* result, QString* error);
// The same for a file; the reason names it.
bool readFile(const QString& path, const Project& project, PlcPassResult* result, QString* error);

} // namespace PlcPassJson
