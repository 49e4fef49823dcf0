// SPDX-License-Identifier: MIT
#include "ProductVersion.h"

// Returns the version text fixed at compile time through the DTUCONF_VERSION macro.
QString productVersion()
{
    return QStringLiteral(DTUCONF_VERSION);
}
