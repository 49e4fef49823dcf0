// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The choices the window remembers between runs, in the user's settings (QSettings under the program's
// organisation and application name; tests point QSettings at a temporary folder). A value that cannot be read
// (a damaged file, a wrong type, out of range) reads as not remembered. The relay password is never stored.
namespace UserSettings {

bool fastDownload();
void setFastDownload(bool on);

// The serial port last used, by its name (what opens it).
QString portName();
void setPortName(const QString& name);
// The PLC's serial port last read from, on the variable page.
QString plcPortName();
void setPlcPortName(const QString& name);
// The configuration mode: 0 local, 1 remote.
int configMode();
void setConfigMode(int mode);
// The relay server as "HOST[:PORT]" and the unit's remote ID.
QString relayAddress();
void setRelayAddress(const QString& address);
QString relayId();
void setRelayId(const QString& id);

// The commissioning report's header: the site, the customer and the installer last entered.
QStringList reportParties();
void setReportParties(const QStringList& parties);

// The window's geometry, and the transcript pane below the pages with the splitter between them.
QByteArray windowGeometry();
void setWindowGeometry(const QByteArray& geometry);
bool transcriptShown();
QByteArray splitterState();
void setTranscript(bool shown, const QByteArray& splitterState);
// The help window's size and place.
QByteArray helpWindowGeometry();
void setHelpWindowGeometry(const QByteArray& geometry);

// The folder each file dialog (named by dialog) last took a file from; empty when none.
QString lastFolder(const QString& dialog);
void rememberFolder(const QString& dialog, const QString& chosenPath);

// The interface language chosen in the menu "语言 / Language", as --lang accepts it ("zh", "en"); empty when none
// was chosen.
QString interfaceLanguage();
void setInterfaceLanguage(const QString& code);

// "最近打开的文件", newest first.
QStringList recentFiles();
void setRecentFiles(const QStringList& paths);

} // namespace UserSettings
