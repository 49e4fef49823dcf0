// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// serialCode: stop-bits index in bits 0-1, parity index in 2-3, data-bits index in 4-5, baudCode in 10-15.
// baudCode is a code of its own, not the baud box's item index.
namespace SerialCode {

// Baud box item index (0 "9600" .. 4 "115200") to baudCode; 0 for no item.
int baudCodeForIndex(int baudIndex);
// baudCode to the baud box item index, or -1 when no item has that code.
int baudIndexForCode(int baudCode);

quint16 make(int stopIndex, int parityIndex, int bitsIndex, int baudIndex);

inline int stopIndex(quint16 code)
{
    return code & 0x03;
}
inline int parityIndex(quint16 code)
{
    return (code & 0x0C) >> 2;
}
inline int bitsIndex(quint16 code)
{
    return (code & 0x30) >> 4;
}
inline int baudCode(quint16 code)
{
    return code >> 10;
}

} // namespace SerialCode
