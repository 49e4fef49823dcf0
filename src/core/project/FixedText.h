// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// NUL-terminated texts inside fixed-width byte fields. The bytes behind the NUL carry no meaning
// and are left as they were on write, so a record keeps every byte it was loaded with.
namespace FixedText {

// The bytes up to the first NUL, or the whole field when it holds none.
QByteArray read(const char* field, int width);

// Copies text and its NUL into the field; false (field untouched) when the text holds a NUL
// or needs more than width - 1 bytes.
bool write(char* field, int width, const QByteArray& text);

} // namespace FixedText
