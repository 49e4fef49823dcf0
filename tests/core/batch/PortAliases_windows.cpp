// SPDX-License-Identifier: MIT
#include "PortAliases.h"

// Returns two fixed names and leaves the folder unused; neither port has to exist.
QStringList portAliases(const QString&)
{
    return {QStringLiteral("COM9"), QStringLiteral("\\\\.\\com9")};
}
