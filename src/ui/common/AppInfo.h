// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Names the window and the message boxes carry.
namespace AppInfo {

// The window title before a project file is chosen.
QString initialTitle();
// The caption of message boxes titled "with the application's title".
QString applicationTitle();
// The about box text.
QString versionText();

} // namespace AppInfo
