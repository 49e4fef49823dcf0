// SPDX-License-Identifier: MIT
#include "FixedText.h"

#include <cstring>

namespace FixedText {

// Treats a field as a bounded C string: reading stops at the first NUL or at width, writing needs
// room for the NUL, so 10 bytes take 9.
QByteArray read(const char* field, int width)
{
    const void* nul = std::memchr(field, 0, size_t(width));
    const int length = nul ? int(static_cast<const char*>(nul) - field) : width;
    return QByteArray(field, length);
}

bool write(char* field, int width, const QByteArray& text)
{
    if (text.size() > width - 1 || text.contains('\0'))
        return false;
    std::memcpy(field, text.constData(), size_t(text.size()));
    field[text.size()] = '\0';
    return true;
}

} // namespace FixedText
