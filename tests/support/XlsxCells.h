// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The cells of a workbook's first worksheet as another reader (openpyxl) sees them, so tests check the
// written file rather than our own idea of it.
struct XlsxCells
{
    struct Cell
    {
        QString type; // openpyxl data type: "s" text, "n" number, ...
        QJsonValue value;
    };

    QStringList sheetNames;
    QMap<QPair<int, int>, Cell> cells; // (row, column), both 1-based; only cells holding a value

    // Runs /usr/bin/python3 tests/support/read_xlsx.py on the file; false with the reason on failure.
    static bool read(const QString& path, XlsxCells* out, QString* error);

    // Expected rows (row 1 first) compared with the cells: every non-empty text must be a text cell holding
    // exactly that text, every empty text no cell, and no cell may lie outside. Returns the first mismatch,
    // or an empty text when all agree.
    QString compare(const QList<QStringList>& expectedRows) const;
};
