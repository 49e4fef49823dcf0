// SPDX-License-Identifier: MIT
#pragma once

#include "TextGrid.h"

#include <QByteArray>
#include <QString>

// A sheet reader over bytes: readCsv or readXlsx.
using TextGridParser = bool (*)(const QByteArray& bytes, TextGrid* grid, QString* error);

// A sheet file read whole and parsed; the parsers refuse more than TextGridLimits::MaxFileBytes, so no more
// than that is ever read. False when the file cannot be read: *error then holds the file system's reason,
// naming the file, and *reason stays empty; or when parse refuses its content: *reason says why and the
// caller names the file as what it was meant to be.
bool readTextGridFile(const QString& path, TextGridParser parse, TextGrid* grid, QString* error, QString* reason);
