// SPDX-License-Identifier: MIT
#pragma once

#include "TextGrid.h"

#include <QByteArray>
#include <QString>

// Reads a CSV file (RFC 4180: comma-separated, fields with a comma, quote or line break in double quotes,
// a quote inside doubled). The bytes are UTF-8, with or without a byte-order mark, or else code page 936,
// which is what a Chinese spreadsheet program saves as "CSV". Line ends may be CR LF, LF or CR.
// Refuses, with the reason, bytes that are neither encoding, a quote left open and a sheet beyond the
// TextGridLimits.
bool readCsv(const QByteArray& bytes, TextGrid* grid, QString* error);
// The same for a fleet's sheets (a batch's manifest and report), which hold a row per unit: up to
// TextGridLimits::MaxFleetRows rows.
bool readFleetCsv(const QByteArray& bytes, TextGrid* grid, QString* error);

// The text of CSV bytes: UTF-8 without its mark, or code page 936; false when the bytes are neither.
bool decodeCsvText(const QByteArray& bytes, QString* text);

// Tab-separated text as spreadsheet programs put rows on the clipboard: a cell holding a tab, a line break or a
// quote in double quotes, quotes inside doubled; rows end in CR LF or LF. Refuses a quote left open and a sheet
// beyond the TextGridLimits.
bool readTabSeparated(const QString& text, TextGrid* grid, QString* error);
