// SPDX-License-Identifier: MIT
#pragma once

#include "table/PointTableProblems.h"
#include "table/TextGrid.h"

#include <QList>
#include <QString>
#include <QStringList>

// The columns of a fleet manifest, found by their headers: `unit`, `project`, `port`, `relay`, `id` and
// `password` (any case), and every other one an override named by its member path in the project's JSON form.
struct FleetColumns
{
    struct Override
    {
        int column; // 0-based
        QString path;
    };

    int headerRow = -1; // 0-based: the first row that is not empty
    QStringList headers;
    int unit = -1;
    int project = -1;
    int port = -1;
    int relay = -1;
    int id = -1;
    int password = -1;
    QList<Override> overrides;

    // Finds the header row and its columns; unknown, repeated and empty headers over cells that are not are
    // refused into problems. False when the manifest has no usable header at all.
    bool read(const TextGrid& grid, PointTableProblems& problems);

    // The cell of a row (empty beyond the row's end or for an absent column).
    static QString cell(const QStringList& row, int column);
    // The header of a column, for messages.
    QString header(int column) const { return headers.value(column); }
};
