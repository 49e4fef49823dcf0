// SPDX-License-Identifier: MIT
#include "PageLimits.h"

#include "SerialCode.h"

#include <algorithm>

namespace PageLimits {

CommSettings clamped(const CommSettings& settings)
{
    CommSettings shown = settings;
    shown.uploadPeriod = quint16(std::clamp(int(settings.uploadPeriod), UploadPeriodMin, UploadPeriodMax));
    shown.replyWait = quint16(std::clamp(int(settings.replyWait), ReplyWaitMin, ReplyWaitMax));
    // The line as the four boxes give it back: the unused bits 6-9 are not kept.
    const quint16 code = settings.serialCode;
    shown.serialCode =
        SerialCode::make(SerialCode::stopIndex(code), SerialCode::parityIndex(code), SerialCode::bitsIndex(code),
                         SerialCode::baudIndexForCode(SerialCode::baudCode(code)));
    if (shown.tcp.byteValue(Tcp::RegisterEnabled) > 1)
        shown.tcp.setByteValue(Tcp::RegisterEnabled, 1);
    return shown;
}

} // namespace PageLimits
