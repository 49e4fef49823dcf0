// SPDX-License-Identifier: MIT
#include "PlcValue.h"

#include <cmath>
#include <cstring>

namespace {

// Decodes a variable's raw registers or bits into the reported text and number and, when scaling
// is on, into the cloud's. decode joins the words, formats the text with the record's decimals and
// parses the value back from that text, so number and text agree. applyScaling runs last because
// it works on this rounded value. registerCount uses the same record fields as decode, so a read
// planned with it brings the number of words decode looks at.
constexpr int SignedInt16 = 1, UnsignedInt16 = 2, SignedInt32 = 3, UnsignedInt32 = 4, Float32 = 5;

float floatOf(quint32 bits)
{
    float f = 0;
    // Copies the bit pattern instead of converting the number; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// An integer with the decimal point moved left by `decimals` places, exactly: 2345 with 2 is "23.45".
QString shiftedText(qint64 integer, int decimals)
{
    const bool negative = integer < 0;
    // Callers pass values of at most 32 bits, so negating the qint64 cannot overflow, not even for
    // -2147483648.
    QString digits = QString::number(negative ? -integer : integer);
    if (decimals > 0) {
        // Padding leaves a digit before the point: 5 with 2 places becomes "005" and then "0.05".
        digits = digits.rightJustified(decimals + 1, QLatin1Char('0'));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    }
    return negative ? QStringLiteral("-") + digits : digits;
}

bool parseScalingText(const QString& text, double* value)
{
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(*value);
}

void applyScaling(const VariableRecord& record, PlcValue::Decoded& d)
{
    using T = VariableRecord::Text;
    if (!record.scaled)
        return;
    double inMin = 0, inMax = 0, outMin = 0, outMax = 0;
    const std::pair<T, double*> texts[] = {
        {T::InMinText, &inMin}, {T::InMaxText, &inMax}, {T::OutMinText, &outMin}, {T::OutMaxText, &outMax}};
    for (const auto& [field, target] : texts) {
        if (!parseScalingText(record.text(field), target)) {
            d.scaling = PlcValue::Scaling::NotNumbers;
            d.badScalingText = record.text(field);
            return;
        }
    }
    // The input span is the divisor in the formula below, so equal inputs have to stop here.
    if (inMin == inMax) {
        d.scaling = PlcValue::Scaling::EqualInputs;
        return;
    }
    d.scaling = PlcValue::Scaling::Valid;
    // A float that is not finite has no value. The scaling is still reported as valid, only
    // without a cloud value.
    if (!d.value)
        return;
    // With inputs 0 to 4000 and outputs 0 to 100, a value of 1000 gives 25. Nothing is clamped:
    // 5000 gives 125.
    const double out = outMin + (*d.value - inMin) * (outMax - outMin) / (inMax - inMin);
    // An integer output is rounded half away from zero; a floating output keeps four places.
    const int places = record.outFloat ? 4 : 0;
    d.cloudText = PlcValue::fixedText(record.outFloat ? out : std::round(out), places);
    // Trailing zeros go first and then a bare point, so "12.5000" becomes "12.5" and "3.0000"
    // becomes "3". Without the test for a point, an integer such as "100" could lose its zeros.
    if (places > 0 && d.cloudText.contains(QLatin1Char('.'))) {
        while (d.cloudText.endsWith(QLatin1Char('0')))
            d.cloudText.chop(1);
        if (d.cloudText.endsWith(QLatin1Char('.')))
            d.cloudText.chop(1);
    }
    d.cloudValue = d.cloudText.toDouble();
}

} // namespace

namespace PlcValue {

bool readsBits(const VariableRecord& record)
{
    return record.regType() == 0 || record.regType() == 1;
}

int registerCount(const VariableRecord& record)
{
    if (readsBits(record))
        return 1;
    const int type = record.dataType();
    return type == SignedInt32 || type == UnsignedInt32 || type == Float32 ? 2 : 1;
}

quint8 readFunction(const VariableRecord& record)
{
    static const quint8 functions[] = {1, 2, 4, 3};
    const int type = record.regType();
    return type >= 0 && type < 4 ? functions[type] : 0;
}

bool hasUnknownDataType(const VariableRecord& record)
{
    return !readsBits(record) && (record.dataType() < SignedInt16 || record.dataType() > Float32);
}

quint32 joinWords(quint16 first, quint16 second, int wordOrder)
{
    // 0x1234 and 0x5678 give 0x12345678 for order 0 and 0x56781234 for any other order.
    return wordOrder == 0 ? (quint32(first) << 16) | second : (quint32(second) << 16) | first;
}

QString fixedText(double value, int places)
{
    QString text = QString::number(value, 'f', places);
    // "-0.00" and "-0" are zero.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        text.remove(0, 1);
    return text;
}

bool isPlausibleFloat(double value)
{
    // Zero is below the lower limit, so it needs its own test.
    if (value == 0)
        return true;
    const double magnitude = std::fabs(value);
    return std::isfinite(value) && magnitude >= 1e-6 && magnitude <= 1e9;
}

Decoded decode(const VariableRecord& record, const QList<quint16>& raw)
{
    Decoded d;
    const int decimals = record.decimals();
    // value() returns 0 for a missing index, so a list that is too short decodes as zeros and does
    // not read out of bounds.
    const quint16 first = raw.value(0);
    const quint16 second = raw.value(1);
    qint64 integer = 0;
    if (readsBits(record)) {
        integer = first ? 1 : 0;
        d.text = QString::number(integer);
    } else {
        switch (record.dataType()) {
        case SignedInt16:
            // The cast brings back the sign: 0xFFFE becomes -2, shown as "-0.2" with one decimal.
            integer = qint16(first);
            break;
        case SignedInt32:
            integer = qint32(joinWords(first, second, record.wordOrder()));
            break;
        case UnsignedInt32:
            integer = joinWords(first, second, record.wordOrder());
            break;
        case Float32: {
            const double f = floatOf(joinWords(first, second, record.wordOrder()));
            d.floatValue = f;
            // Kept beside the real value so that the two word orders can be compared; 1 -
            // wordOrder swaps 0 and 1.
            d.otherOrderValue = floatOf(joinWords(first, second, 1 - record.wordOrder()));
            if (std::isfinite(f)) {
                d.text = fixedText(f, decimals);
                // The value is the rounded one, while floatValue above keeps the float as it was
                // read.
                d.value = d.text.toDouble();
            } else {
                d.text = std::isnan(f) ? QStringLiteral("NaN")
                         : f > 0       ? QStringLiteral("+Inf")
                                       : QStringLiteral("-Inf");
            }
            applyScaling(record, d);
            return d;
        }
        default: // unsigned 16-bit, and a type without a code
            integer = first;
            break;
        }
        // Integers get their decimal point by moving digits, which avoids rounding. An unknown
        // type is shown without decimals.
        d.text = shiftedText(integer, hasUnknownDataType(record) ? 0 : decimals);
    }
    d.value = d.text.toDouble();
    applyScaling(record, d);
    return d;
}

} // namespace PlcValue
