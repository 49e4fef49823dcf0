// SPDX-License-Identifier: MIT
#pragma once

#include "project/Cp936.h"

#include <QByteArray>
#include <QString>

// The code page 936 bytes of a text that has them, for tests that build what the unit or a file holds.
inline QByteArray GbkBytes(const QString& text)
{
    QByteArray bytes;
    Cp936::encode(text, &bytes);
    return bytes;
}
