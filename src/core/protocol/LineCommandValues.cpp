// SPDX-License-Identifier: MIT
#include "LineCommandValues.h"

#include <QtGlobal>

LineCommandValues LineCommandValues::fromSettings(const CommSettings& settings, QStringList* unmatched)
{
    LineCommandValues values;
    values.line = LineSettings::fromSerialCode(settings.serialCode, unmatched);
    // The window restores the reply wait first, which sets the interval to twice its value, and then the
    // interval: the stored interval is what it sends.
    values.replyWait = settings.replyWait;
    values.commandInterval = settings.commandInterval;
    values.uploadPeriod = qBound(UploadPeriodMin, int(settings.uploadPeriod), UploadPeriodMax);
    return values;
}
