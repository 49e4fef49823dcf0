// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The one place that converts between QString and code page 936 (GBK) bytes.
// Every text the unit, the project file or the workbook sees passes through here.
namespace Cp936 {

// Encodes text; false when a character has no code page 936 form (nothing is ever replaced silently).
bool encode(const QString& text, QByteArray* out);

// Decodes bytes as code page 936; bytes without a mapping decode to U+FFFD.
QString decode(const QByteArray& bytes);

// Encodes text for a fixed field that holds at most maxBytes bytes before its NUL.
// Refuses, with a message that names the field, a text that cannot be encoded, holds a NUL or does not fit.
bool encodeField(const QString& text, int maxBytes, const QString& fieldLabel, QByteArray* out, QString* error);

// Length in code page 936 bytes, or -1 when the text cannot be encoded.
int byteLength(const QString& text);

} // namespace Cp936
