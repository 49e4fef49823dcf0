// SPDX-License-Identifier: MIT
#pragma once

#include "project/CommSettings.h"
#include "project/LineSettings.h"

#include <QStringList>

// What the serial-line and upload-period commands carry, decoded once from a settings block: the unit's
// serial line towards the PLC, its two timings and the upload period. The download and
// `dtuconf-cli show` both read them from here, so what is shown is what is sent.
struct LineCommandValues
{
    LineSettings line;
    int replyWait = 100;       // milliseconds
    int commandInterval = 200; // milliseconds
    int uploadPeriod = 8;      // within UploadPeriodMin..UploadPeriodMax

    // The line as LineSettings::fromSerialCode decodes serialCode (a sub-field without a setting, which only
    // a damaged file holds, goes as that setting's default and is noted in `unmatched`), the timings as
    // stored, the upload period clamped to the range of its box.
    static LineCommandValues fromSettings(const CommSettings& settings, QStringList* unmatched = nullptr);

    static constexpr int UploadPeriodMin = 8;
    static constexpr int UploadPeriodMax = 3000;
};
