// SPDX-License-Identifier: MIT
#pragma once

#include "project/LineSettings.h"

// The times of the RTU line at its settings: a character is a start bit, the data bits, the parity bit if any
// and the stop bits; frames are kept apart by a silence of 3.5 characters, which the serial-line guide fixes at
// 1.75 ms above 19200 baud.
struct RtuTiming
{
    double characterUs = 0;
    double silenceUs = 0;

    static RtuTiming forLine(const LineSettings& line);
    // How long a frame of this many bytes takes on the line.
    double transmitUs(qsizetype bytes) const { return characterUs * double(bytes); }
    // The silence in whole milliseconds, rounded up, as a timer waits it.
    int silenceMs() const;
};
