#pragma once

#include "BatchOutcome.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The report of a batch: CSV, one row per unit of the manifest, in its order. Columns: unit, road, address,
// result, step, failedCommand, lastAnswer, confirmed, planned, seconds, info, signal, imei, iccid,
// firmware, rssiDbm, message.
namespace BatchReport {

QStringList columns();

// The report as a spreadsheet program opens it (UTF-8 with a byte-order mark, CR LF).
QByteArray csv(const QList<BatchOutcome>& outcomes);

// The units an earlier report found done (ok, or skipped as ok before that), by name, with their rows.
// False with the reason when the file cannot be read or is not a report.
bool readDone(const QString& path, QHash<QString, BatchOutcome>* done, QString* error);

} // namespace BatchReport
