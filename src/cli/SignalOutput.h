// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// How dtuconf-cli shows the answers of the two queries, read.
namespace SignalOutput {

// The signal answer as JSON: the answer as received and, when it is a reading, rssi, ber, dbm (null when not
// known), quality (excellent, good, fair, poor, none) and qualityText in the interface language.
QJsonObject signalJson(const QByteArray& answer);
// The device information answer as JSON: the answer, its fields in order, and imei, iccid and firmware.
QJsonObject infoJson(const QByteArray& answer);
// One line of a watch: the time, the dBm, the word and a text bar; an answer that is no reading as received.
QString watchLine(const QDateTime& time, const QByteArray& answer);
// A JSON object as one line.
QByteArray jsonLine(const QJsonObject& object);

} // namespace SignalOutput
