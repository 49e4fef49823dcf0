// SPDX-License-Identifier: MIT
#include "UserSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// Reads and writes the user's remembered choices through QSettings, one key for each value. Every
// access opens its own store, so these functions share nothing but the key names and can be called
// in any order. Most getters go through text() or bytes(), which turn a missing value into an
// empty one, so that a first run needs no special case. A key's name ties a setter to its getter
// and to files already written: renamed, it loses what was remembered.
QSettings store()
{
    return QSettings(QStringLiteral("dtuconf"), QStringLiteral("dtuconf"));
}

// Values come back typed as they were set within the run, and as texts from the file.
QString text(const QString& key)
{
    const QVariant value = store().value(key);
    const int type = value.typeId();
    // A list gives an empty text, even one with a single entry, which toString() would hand out as
    // if it were a plain value.
    return type == QMetaType::QStringList || type == QMetaType::QVariantList ? QString() : value.toString();
}

QByteArray bytes(const QString& key)
{
    const QVariant value = store().value(key);
    // A plain text under the key is not taken for bytes; it counts as nothing stored.
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

const QString FastDownloadKey = QStringLiteral("download/fast");
const QString PortKey = QStringLiteral("link/port");
const QString PlcPortKey = QStringLiteral("plc/port");
const QString ModeKey = QStringLiteral("link/mode");
const QString RelayAddressKey = QStringLiteral("relay/address");
const QString RelayIdKey = QStringLiteral("relay/id");
const QString GeometryKey = QStringLiteral("window/geometry");
const QString TranscriptKey = QStringLiteral("window/transcript");
const QString SplitterKey = QStringLiteral("window/splitter");
const QString HelpGeometryKey = QStringLiteral("help/geometry");
const QString RecentKey = QStringLiteral("files/recent");
const QString LanguageKey = QStringLiteral("interface/language");
// The order is that of the lists reportParties() returns and setReportParties() takes; a key moved
// here would put a remembered text in another field.
const QStringList ReportPartyKeys = {QStringLiteral("report/site"), QStringLiteral("report/customer"),
                                     QStringLiteral("report/installer")};

QString folderKey(const QString& dialog)
{
    return QStringLiteral("folders/") + dialog;
}

} // namespace

namespace UserSettings {

bool fastDownload()
{
    // The stored bool becomes "true" by toString() and reads the same from the file, so one
    // comparison covers both; a missing key means off.
    return text(FastDownloadKey) == QLatin1String("true");
}

void setFastDownload(bool on)
{
    store().setValue(FastDownloadKey, on);
}

QString portName()
{
    return text(PortKey);
}

void setPortName(const QString& name)
{
    store().setValue(PortKey, name);
}

QString plcPortName()
{
    return text(PlcPortKey);
}

void setPlcPortName(const QString& name)
{
    store().setValue(PlcPortKey, name);
}

int configMode()
{
    // Anything but "1" reads as 0, a missing key included, so that callers meet only these two
    // modes.
    return text(ModeKey) == QLatin1String("1") ? 1 : 0;
}

void setConfigMode(int mode)
{
    // Any number other than 0 is stored as 1: both 2 and -1 become 1.
    store().setValue(ModeKey, QString::number(mode == 0 ? 0 : 1));
}

QStringList reportParties()
{
    QStringList parties;
    // A party not stored still gets its empty text, so the list keeps its length and each text its
    // place.
    for (const QString& key : ReportPartyKeys)
        parties << text(key);
    return parties;
}

void setReportParties(const QStringList& parties)
{
    // value(i) is empty past the end of a shorter list, so a party left out overwrites its old
    // text; entries beyond the keys are ignored.
    for (qsizetype i = 0; i < ReportPartyKeys.size(); ++i)
        store().setValue(ReportPartyKeys.at(i), parties.value(i));
}

QString relayAddress()
{
    return text(RelayAddressKey);
}

void setRelayAddress(const QString& address)
{
    store().setValue(RelayAddressKey, address);
}

QString relayId()
{
    return text(RelayIdKey);
}

void setRelayId(const QString& id)
{
    store().setValue(RelayIdKey, id);
}

QByteArray windowGeometry()
{
    return bytes(GeometryKey);
}

void setWindowGeometry(const QByteArray& geometry)
{
    store().setValue(GeometryKey, geometry);
}

bool transcriptShown()
{
    return text(TranscriptKey) == QLatin1String("true");
}

QByteArray splitterState()
{
    return bytes(SplitterKey);
}

void setTranscript(bool shown, const QByteArray& splitterState)
{
    QSettings s = store();
    s.setValue(TranscriptKey, shown);
    s.setValue(SplitterKey, splitterState);
}

QByteArray helpWindowGeometry()
{
    return bytes(HelpGeometryKey);
}

void setHelpWindowGeometry(const QByteArray& geometry)
{
    store().setValue(HelpGeometryKey, geometry);
}

QString lastFolder(const QString& dialog)
{
    return text(folderKey(dialog));
}

void rememberFolder(const QString& dialog, const QString& chosenPath)
{
    // An empty path leaves the folder remembered before. Otherwise only the folder is kept:
    // /a/b/c.txt stores /a/b.
    if (!chosenPath.isEmpty())
        store().setValue(folderKey(dialog), QFileInfo(chosenPath).absolutePath());
}

QString interfaceLanguage()
{
    return text(LanguageKey);
}

void setInterfaceLanguage(const QString& code)
{
    store().setValue(LanguageKey, code);
}

QStringList recentFiles()
{
    const QVariant value = store().value(RecentKey);
    // One entry reads back from the file as a plain text.
    if (value.typeId() == QMetaType::QString)
        return {value.toString()};
    // A missing key has neither type and gives an empty list.
    return value.typeId() == QMetaType::QStringList ? value.toStringList() : QStringList();
}

void setRecentFiles(const QStringList& paths)
{
    store().setValue(RecentKey, paths);
}

} // namespace UserSettings
