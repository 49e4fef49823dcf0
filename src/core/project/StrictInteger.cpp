// SPDX-License-Identifier: MIT
#include "StrictInteger.h"

#include <QCoreApplication>

namespace {

// Turns typed text into a 32-bit integer: blanks are cut from both ends, one sign is taken, and
// the rest must be digits to the end.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

bool strToIntStrict(const QString& text, qint32* value)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;

    bool negative = false;
    if (begin < end && (text.at(begin) == QLatin1Char('+') || text.at(begin) == QLatin1Char('-'))) {
        negative = text.at(begin) == QLatin1Char('-');
        ++begin;
    }
    if (begin == end)
        return false;

    // Accumulate as a magnitude so that -2147483648 fits; stop as soon as it cannot.
    const quint64 limit = negative ? 2147483648ULL : 2147483647ULL;
    quint64 magnitude = 0;
    for (qsizetype i = begin; i < end; ++i) {
        // Only ASCII digits pass, unlike with QChar::isDigit; a blank after the sign, as in "- 5",
        // is refused here too.
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        magnitude = magnitude * 10 + quint64(c - u'0');
        // Checking after each digit keeps the magnitude far inside 64 bits, however long the text
        // is.
        if (magnitude > limit)
            return false;
    }
    // The negation is done in 64 bits because 2147483648 has no positive qint32. A null value only
    // checks the text.
    if (value)
        *value = negative ? qint32(-qint64(magnitude)) : qint32(magnitude);
    return true;
}

QString notAnIntegerText(const QString& text)
{
    return QCoreApplication::translate("StrictInteger", "'%1' is not a valid integer value.").arg(text);
}
