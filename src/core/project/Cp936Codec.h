// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The platform's converter for code page 936, behind Cp936 (which keeps ASCII from it and checks its work). Both
// give the bytes and texts of ICU's "GBK", which the Linux build converts with: files and the unit see the same
// bytes from either.
namespace Cp936Codec {

// False when a character has no code page 936 form.
bool encode(const QString& text, QByteArray* out);
// A lead byte followed by a byte that cannot follow it is U+FFFD, and the second byte is read afresh; a lead byte
// at the very end is dropped.
QString decode(const QByteArray& bytes);

} // namespace Cp936Codec
