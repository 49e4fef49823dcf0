// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class MainWindow;

// A whole-program check of the window where no test can reach inside it (the Windows build, run under Wine), active
// only when DTUCONF_WINDOW_CHECK names a folder: once the window has painted, it opens the project given, saves it
// through the Save As command into that folder as "saved" with the project's suffix (the file dialog answered as a
// test answers it), pictures the window as the screen shows it (window.png), then quits: 0 when all of it
// succeeded, 1 otherwise.
namespace WindowCheck {

bool requested();
void attach(MainWindow& window, const QString& projectPath);

} // namespace WindowCheck
