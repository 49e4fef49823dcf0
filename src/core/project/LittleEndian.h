// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Explicit little-endian access for the 16-bit integers of records and files.
namespace LittleEndian {

inline quint16 read16(const void* p)
{
    const auto* b = static_cast<const quint8*>(p);
    return quint16(b[0] | (b[1] << 8));
}

inline void write16(void* p, quint16 v)
{
    auto* b = static_cast<quint8*>(p);
    b[0] = quint8(v & 0xFF);
    b[1] = quint8(v >> 8);
}

} // namespace LittleEndian
