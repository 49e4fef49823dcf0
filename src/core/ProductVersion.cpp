#include "ProductVersion.h"

QString ProductVersion()
{
    return QStringLiteral(DTUCONF_VERSION);
}
