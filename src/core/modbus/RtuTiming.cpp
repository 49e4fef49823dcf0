// SPDX-License-Identifier: MIT
#include "RtuTiming.h"

#include <cmath>

// Turns line settings into times: 9600 baud with 8N1 gives 10 bits, about 1042 us a character and
// a 3646 us silence, waited as 4 ms.
RtuTiming RtuTiming::forLine(const LineSettings& line)
{
    const int baud = line.baud > 0 ? line.baud : 9600;
    const int bits = 1 + line.dataBits + (line.parity == Parity::None ? 0 : 1) + line.stopBits;
    RtuTiming timing;
    timing.characterUs = 1e6 * bits / baud;
    timing.silenceUs = baud > 19200 ? 1750.0 : 3.5 * timing.characterUs;
    return timing;
}

int RtuTiming::silenceMs() const
{
    return int(std::ceil(silenceUs / 1000.0));
}
