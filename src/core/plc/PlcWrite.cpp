// SPDX-License-Identifier: MIT
#include "PlcWrite.h"

#include "PlcValue.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Turns a typed value into the Modbus request that writes it. request() first asks refusal()
// whether the variable can be written at all, then branches: a coil takes a bit, data type 5 goes
// to floatRequest(), and the integer types go through rawInteger() and a range check. A failing
// step leaves its translated reason through refuseWrite(), and the output request is assigned only
// on success.
struct PlcWriteText
{
    Q_DECLARE_TR_FUNCTIONS(PlcWrite)
};

// The result is false in every case, so a caller can store the reason and fail in one return
// statement; a null refusal drops the reason.
bool refuseWrite(QString* refusal, const QString& reason)
{
    if (refusal)
        *refusal = reason;
    return false;
}

// The decimal text as an integer of raw units: "23.45" with 2 decimals is 2345. False when it has more places
// than the decimals or is not a plain decimal number.
bool rawInteger(const QString& text, int decimals, qint64* raw, QString* refusal)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d+)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch())
        return refuseWrite(refusal, PlcWriteText::tr("“%1”不是数字").arg(text));
    // Trailing zeros carry no value, so "23.450" still passes with 2 decimals, while "23.455" is
    // refused rather than rounded.
    QString fraction = m.captured(3);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (fraction.size() > decimals)
        return refuseWrite(refusal, PlcWriteText::tr("“%1”的小数位多于变量的 %2 位小数").arg(text).arg(decimals));
    // Padding the fraction shifts the decimal point without floating-point rounding: "23.5" with 2
    // decimals becomes "23" + "50", raw 2350.
    const QString digits = m.captured(2) + fraction.leftJustified(decimals, QLatin1Char('0'));
    // Fifteen digits always fit a qint64, so toLongLong() cannot overflow; leading zeros and the
    // padding count too.
    if (digits.size() > 15)
        return refuseWrite(refusal, PlcWriteText::tr("“%1”超出数据类型的范围").arg(text));
    *raw = digits.toLongLong() * (m.captured(1) == QLatin1String("-") ? -1 : 1);
    return true;
}

// Word order 0 puts the high word first: 0x12345678 gives 0x1234, 0x5678; any other order swaps
// them.
QList<quint16> splitWords(quint32 value, int wordOrder)
{
    const quint16 high = quint16(value >> 16);
    const quint16 low = quint16(value & 0xFFFF);
    return wordOrder == 0 ? QList<quint16>{high, low} : QList<quint16>{low, high};
}

bool floatRequest(const VariableRecord& record, const QString& text, ModbusRequest* out, QString* refusal)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return refuseWrite(refusal, PlcWriteText::tr("“%1”不是数字").arg(text));
    // Checked before the cast, because converting a double beyond float's range is undefined in
    // C++.
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return refuseWrite(refusal, PlcWriteText::tr("“%1”超出浮点数的范围").arg(text));
    const float f = float(value);
    quint32 bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    *out = ModbusRequest::writeRegisters(record.station(), record.address(), splitWords(bits, record.wordOrder()));
    return true;
}

} // namespace

namespace PlcWrite {

QString refusal(const VariableRecord& record)
{
    if (!record.writable)
        return PlcWriteText::tr("只读变量不能写入");
    if (record.regType() == 1 || record.regType() == 2)
        return PlcWriteText::tr("离散输入（1X）和输入寄存器（3X）不能写入");
    if (record.regType() != 0 && (record.regType() != 3 || PlcValue::hasUnknownDataType(record)))
        return PlcWriteText::tr("变量的寄存器类型或数据类型无效，不能写入");
    return QString();
}

bool request(const VariableRecord& record, const QString& text, ModbusRequest* out, QString* refusal)
{
    // The qualified name is needed: the parameter refusal hides the function.
    if (const QString why = PlcWrite::refusal(record); !why.isEmpty())
        return refuseWrite(refusal, why);
    if (record.regType() == 0) {
        const QString bit = text.trimmed();
        if (bit != QLatin1String("0") && bit != QLatin1String("1"))
            return refuseWrite(refusal, PlcWriteText::tr("线圈只能写入 0 或 1"));
        *out = ModbusRequest::writeCoil(record.station(), record.address(), bit == QLatin1String("1"));
        return true;
    }
    if (record.dataType() == 5)
        return floatRequest(record, text, out, refusal);
    qint64 raw = 0;
    if (!rawInteger(text, record.decimals(), &raw, refusal))
        return false;
    struct Range
    {
        qint64 low, high;
    };
    // Indexed by data type, so only 0 to 4 may arrive here; type 5 has already left through
    // floatRequest().
    static const Range ranges[] = {{0, 0}, {-32768, 32767}, {0, 65535}, {INT32_MIN, INT32_MAX}, {0, UINT32_MAX}};
    const Range range = ranges[record.dataType()];
    // Limits are in raw units: type 1 with 2 decimals spans -327.68 to 327.67, so "400" (raw
    // 40000) is refused.
    if (raw < range.low || raw > range.high) {
        const auto shown = [&](qint64 v) {
            return PlcValue::fixedText(double(v) / std::pow(10.0, record.decimals()), record.decimals());
        };
        return refuseWrite(
            refusal,
            PlcWriteText::tr("“%1”超出数据类型的范围（%2 到 %3）").arg(text, shown(range.low), shown(range.high)));
    }
    // The unsigned cast keeps the two's complement bits: -5 is sent as 0xFFFB.
    if (PlcValue::registerCount(record) == 1)
        *out = ModbusRequest::writeRegister(record.station(), record.address(), quint16(raw));
    else
        *out = ModbusRequest::writeRegisters(record.station(), record.address(),
                                             splitWords(quint32(raw), record.wordOrder()));
    return true;
}

} // namespace PlcWrite
