#include "LineCommandValues.h"

#include "project/LineSettings.h"

#include <QtGlobal>

LineCommandValues LineCommandValues::fromSettings(const CommSettings& settings)
{
    LineCommandValues page;
    // Only a damaged file holds a code or index without an item; the box then keeps its default item
    // rather than sending the unit a value it has no setting for.
    const LineSettings line = LineSettings::fromSerialCode(settings.serialCode);
    page.baudText = QString::number(line.baud);
    page.bitsText = QString::number(line.dataBits);
    page.parityIndex = int(line.parity);
    page.stopText = QString::number(line.stopBits);
    // Restoring the reply wait sets the interval to twice its value; the interval is restored after it,
    // so the stored interval is what remains.
    page.replyWait = settings.replyWait;
    page.commandInterval = settings.commandInterval;
    page.uploadPeriodText = QString::number(qBound(UploadPeriodMin, int(settings.uploadPeriod), UploadPeriodMax));
    return page;
}
