// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Whether a command line lays out a report, so that the program needs Qt's GUI side (on the offscreen
// platform): `report`, and `batch` with `--report-dir`. Other commands start without it.
bool cliNeedsGraphics(const QStringList& arguments);
