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

// The same, except that in the columns numberColumns (0-based) of the rows after row 0 a text that is a number
// written in its shortest form ("5", "-0.25", not "05" nor "1.50") is a number cell; every other text stays a
// text cell, so that reading the workbook back gives the same texts.
bool writeWorkbook(const QString& path, const QList<QStringList>& rows, const QList<int>& numberColumns,
                   QString* reason);

// Whether text is written as a number cell in a number column: a decimal number, as the workbook will hold it.
bool isNumberCell(const QString& text, double* value);
