// SPDX-License-Identifier: MIT
#include "TextGridFile.h"

#include "project/FileBytes.h"

bool readTextGridFile(const QString& path, TextGridParser parse, TextGrid* grid, QString* error, QString* reason)
{
    reason->clear();
    QByteArray bytes;
    // One byte over the limit is enough for the parser to see the file is too large.
    if (!FileBytes::read(path, TextGridLimits::MaxFileBytes + 1, &bytes, error))
        return false;
    return parse(bytes, grid, reason);
}
