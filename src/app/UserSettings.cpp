#include "UserSettings.h"

#include <QSettings>

namespace {

QSettings store()
{
    return QSettings(QStringLiteral("dtuconf"), QStringLiteral("dtuconf"));
}

const QString FastDownloadKey = QStringLiteral("download/fast");

} // namespace

namespace UserSettings {

bool fastDownload()
{
    return store().value(FastDownloadKey, false).toBool();
}

void setFastDownload(bool on)
{
    store().setValue(FastDownloadKey, on);
}

} // namespace UserSettings
