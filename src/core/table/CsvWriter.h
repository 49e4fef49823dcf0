// SPDX-License-Identifier: MIT
#pragma once

#include "TextGrid.h"

#include <QByteArray>

// The grid as CSV for spreadsheet programs: UTF-8 with a byte-order mark (without it a spreadsheet program
// on Windows reads the bytes in the local code page), RFC 4180 quoting (a field holding a comma, a quote or
// a line break in double quotes, quotes inside doubled), rows ending in CR LF.
QByteArray writeCsv(const TextGrid& grid);

// The grid as tab-separated text for the clipboard, as spreadsheet programs read it when pasted: a cell holding
// a tab, a quote or a line break in double quotes (quotes inside doubled); rows end in LF.
QString writeTabSeparated(const TextGrid& grid);
