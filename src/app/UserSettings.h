#pragma once

// The few choices the window remembers between runs, in the user's settings (QSettings under the program's
// organisation and application name; tests point QSettings at a temporary folder).
namespace UserSettings {

bool fastDownload();
void setFastDownload(bool on);

} // namespace UserSettings
