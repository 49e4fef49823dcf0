// SPDX-License-Identifier: MIT
#include "AppInfo.h"

#include "ProductVersion.h"
#include <QCoreApplication>

namespace AppInfo {

// Supplies the translated window title and about text, the latter with productVersion() filled in,
// and the fixed, untranslated application title.
QString initialTitle()
{
    return QCoreApplication::translate("AppInfo", "云网关DTU / 云PLC系列配置（HTTP）");
}

QString applicationTitle()
{
    return QStringLiteral("dtuconf");
}

QString versionText()
{
    return QCoreApplication::translate("AppInfo", "版本V%1 202108025").arg(productVersion());
}

} // namespace AppInfo
