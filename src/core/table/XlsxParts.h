// SPDX-License-Identifier: MIT
#pragma once

#include "TextGrid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The XML parts of an .xlsx workbook that a sheet of texts needs, read with QXmlStreamReader. A part with
// a document type declaration is refused (the format never has one; it is how entity tricks get in).
namespace XlsxParts {

// The part names the workbook's relationships give for its first worksheet (the first tab) and its shared
// strings (empty when it has none), resolved against "xl/".
bool findParts(const QByteArray& workbookXml, const QByteArray& relsXml, QString* sheetPart, QString* stringsPart,
               QString* error);

// The shared strings in order; a string of several runs is their texts joined, phonetic hints left out.
bool readSharedStrings(const QByteArray& xml, QStringList* strings, QString* error);

// The cells holding a value, placed by their references: text cells (shared, inline or a formula's text),
// numbers as written by the program ("3" stays "3"; a whole number written as "3.0" or "3E0" becomes "3";
// others in their shortest form, 1.6 and not 1.6000000000000001), booleans as TRUE or FALSE.
bool readWorksheet(const QByteArray& xml, const QStringList& sharedStrings, TextGrid* grid, QString* error);

// "B12" to row 12, column 2 (both from 1); false for anything else.
bool parseCellReference(QStringView reference, int* row, int* column);

} // namespace XlsxParts
