// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Writes rows of texts as an .xlsx workbook: row 0 first, every non-empty text a text (string) cell in the
// first worksheet, an empty text no cell. The target is replaced only by a complete workbook: on any failure
// it is left as it was (or absent) and nothing half-written remains. A read-only target is refused, not
// replaced. The reason does not name the file; callers say what they were writing.
bool writeTextWorkbook(const QString& path, const QList<QStringList>& rows, QString* reason);
