// SPDX-License-Identifier: MIT
#pragma once

class MainWindow;

// Pictures of the window for a person to look at (scripts/screenshots.sh), active only when
// DTUCONF_SCREENSHOT_DIR names a folder: once the window has painted, it pictures the variable page, the
// settings page with each protocol, the save question, the open and save dialogs and the two variable dialogs,
// with a port given (--port) a session with the unit there and the signal watch, and with the PLC's port
// remembered a reading of the list (PNG files in that folder), then quits: 0 when every picture was written, 1 otherwise. Nothing is saved.
namespace ScreenshotTour {

bool requested();
void attach(MainWindow& window);

} // namespace ScreenshotTour
