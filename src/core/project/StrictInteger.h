// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// Converts the text of an integer entry: an optionally signed decimal number, blanks (spaces, tabs)
// around it ignored. Anything else, a number outside 32 bits included, is refused and value is untouched.
// Pure and allocation-free, so it can be exercised with arbitrary input.
bool strToIntStrict(const QString& text, qint32* value);

// The conversion error the user sees for text that strToIntStrict refuses.
QString notAnIntegerText(const QString& text);
