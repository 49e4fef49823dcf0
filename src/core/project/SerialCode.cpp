// SPDX-License-Identifier: MIT
#include "SerialCode.h"

namespace {
// Packs four serial-line choices into 16 bits; this table serves both directions of the baud
// conversion, so its order must follow the baud box.
constexpr int codes[] = {2, 4, 5, 7, 9};
}

int SerialCode::baudCodeForIndex(int baudIndex)
{
    return baudIndex >= 0 && baudIndex < 5 ? codes[baudIndex] : 0;
}

int SerialCode::baudIndexForCode(int baudCode)
{
    for (int i = 0; i < 5; ++i) {
        if (codes[i] == baudCode)
            return i;
    }
    return -1;
}

quint16 SerialCode::make(int stopIndex, int parityIndex, int bitsIndex, int baudIndex)
{
    // Parity 1, data bits 1 and baud index 4 give 4 + 16 + (9 << 10) = 9236.
    return quint16((stopIndex & 3) | ((parityIndex & 3) << 2) | ((bitsIndex & 3) << 4) |
                   ((baudCodeForIndex(baudIndex) & 0x3F) << 10));
}
