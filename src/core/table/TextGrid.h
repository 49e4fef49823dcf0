// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>

#include <algorithm>

// A sheet of texts as a reader found it: rows top to bottom, each a list of cells left to right. An empty
// text is an empty cell; rows may differ in length.
using TextGrid = QList<QStringList>;

// A row with nothing in it but spaces: passed over, as a spreadsheet program leaves such rows between blocks.
inline bool isBlankRow(const QStringList& row)
{
    return std::all_of(row.cbegin(), row.cend(), [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

// What the readers of outside sheets read at most, so that a hostile file cannot make them allocate
// without bound. A point table has one header row and at most 128 variables in about 25 columns.
namespace TextGridLimits {
constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;  // the file itself (.csv or the .xlsx archive)
constexpr qint64 MaxPartBytes = 16 * 1024 * 1024; // one part of an .xlsx archive, uncompressed
constexpr int MaxRows = 1000;
// A fleet's manifest or report: a header and up to 1000 units, with room for the blank rows a spreadsheet
// program leaves between blocks.
constexpr int MaxFleetRows = 2000;
constexpr int MaxColumns = 64;
constexpr int MaxCellChars = 4096;
constexpr int MaxSharedStrings = 200000;
} // namespace TextGridLimits
