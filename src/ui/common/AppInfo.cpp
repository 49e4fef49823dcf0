#include "AppInfo.h"

#include "ProductVersion.h"

namespace AppInfo {

QString initialTitle()
{
    return QStringLiteral("云网关DTU / 云PLC系列配置（HTTP）");
}

QString applicationTitle()
{
    return QStringLiteral("dtuconf");
}

QString versionText()
{
    return QStringLiteral("版本V%1 202108025").arg(productVersion());
}

} // namespace AppInfo
