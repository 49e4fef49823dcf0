// SPDX-License-Identifier: MIT
#pragma once

#include "TextGrid.h"

#include <QByteArray>
#include <QString>

// Reads the first worksheet (the first tab) of an .xlsx workbook, whichever program saved it, into texts
// (see XlsxParts::readWorksheet for how cells become texts). Refuses, with the reason, bytes that are no
// ZIP archive or no workbook, damaged parts and a sheet beyond the TextGridLimits.
bool readXlsx(const QByteArray& bytes, TextGrid* grid, QString* error);
