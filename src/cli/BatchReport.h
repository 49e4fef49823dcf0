// SPDX-License-Identifier: MIT
#pragma once

#include "BatchOutcome.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The report of a batch: CSV, one row per unit of the manifest, in its order, with the columns of columns()
// (one list in BatchReport.cpp: a new column is one line there).
namespace BatchReport {

QStringList columns();

// The report as a spreadsheet program opens it (UTF-8 with a byte-order mark, CR LF).
QByteArray csv(const QList<BatchOutcome>& outcomes);

// The units an earlier report found done (reason, else result, `ok` or `skipped`), by name, with their rows.
// Only codes are read, never words, so a report written in either language is read alike. False with the
// reason when the file cannot be read or is not a report.
bool readDone(const QString& path, QHash<QString, BatchOutcome>* done, QString* error);

} // namespace BatchReport
