// SPDX-License-Identifier: MIT
#include "VariableRecord.h"

#include <QCoreApplication>

#include "Cp936.h"
#include "FixedText.h"
#include "LittleEndian.h"

namespace {

// Gives access to the numbers and texts packed into a 128-byte record. The small numbers share the
// bits of kindLe and format, and each setter masks its own bits in. The texts are found through
// one table of offsets and widths, with setText and text converting the code page around the raw
// setTextBytes and textBytes. Since the record is also the file layout, changing an offset or a
// mask changes what existing files mean.
struct TextInfo
{
    std::size_t offset;
    int width;
    const char* key;
    const char* label;
};

// The enum's number is the index, so the rows must stand in the order of Text; a misplaced row
// would make one text read another's bytes. The widths repeat the array sizes of the record and
// must change with them.
const TextInfo& info(VariableRecord::Text f)
{
    static const TextInfo table[] = {
        {offsetof(VariableRecord, bindName), 20, "bindName", QT_TRANSLATE_NOOP("VariableRecord", "对接名称")},
        {offsetof(VariableRecord, varName), 20, "varName", QT_TRANSLATE_NOOP("VariableRecord", "变量名称")},
        {offsetof(VariableRecord, unitText), 20, "unitText", QT_TRANSLATE_NOOP("VariableRecord", "变量单位")},
        {offsetof(VariableRecord, periodText), 10, "periodText", QT_TRANSLATE_NOOP("VariableRecord", "采集周期")},
        {offsetof(VariableRecord, inMaxText), 12, "inMaxText", QT_TRANSLATE_NOOP("VariableRecord", "输入最大值")},
        {offsetof(VariableRecord, inMinText), 12, "inMinText", QT_TRANSLATE_NOOP("VariableRecord", "输入最小值")},
        {offsetof(VariableRecord, outMaxText), 12, "outMaxText", QT_TRANSLATE_NOOP("VariableRecord", "输出最大值")},
        {offsetof(VariableRecord, outMinText), 12, "outMinText", QT_TRANSLATE_NOOP("VariableRecord", "输出最小值")},
    };
    return table[int(f)];
}

} // namespace

quint16 VariableRecord::address() const
{
    return LittleEndian::read16(addressLe);
}
void VariableRecord::setAddress(quint16 a)
{
    LittleEndian::write16(addressLe, a);
}
quint16 VariableRecord::kind() const
{
    return LittleEndian::read16(kindLe);
}
void VariableRecord::setKind(quint16 k)
{
    LittleEndian::write16(kindLe, k);
}

void VariableRecord::setStation(int s)
{
    // The station lies across both bytes, in bits 6-13, so kind is changed as a whole; 0xC03F
    // keeps the other bits. Station 1 adds 0x0040 and station 255 adds 0x3FC0.
    setKind(quint16((kind() & 0xC03F) | ((s & 0xFF) << 6)));
}

void VariableRecord::setRegType(int r)
{
    kindLe[0] = quint8((kindLe[0] & 0xF8) | (r & 7));
}

void VariableRecord::setDataType(int d)
{
    // Bits 3-5 lie within the low byte. The mask 0xC7 keeps the register type below them and the
    // station's two lowest bits above; data type 5 adds 0x28.
    kindLe[0] = quint8((kindLe[0] & 0xC7) | ((d & 7) << 3));
}

void VariableRecord::setKindReserved(int bits)
{
    setKind(quint16((kind() & 0x3FFF) | ((bits & 3) << 14)));
}

void VariableRecord::setDecimals(int n)
{
    format = quint8((format & 0xF0) | (n & 0x0F));
}

void VariableRecord::setWordOrder(int w)
{
    // 0xEF clears bit 4 alone, between the decimals and the reserved bits.
    format = quint8((format & 0xEF) | ((w & 1) << 4));
}

void VariableRecord::setFormatReserved(int bits)
{
    format = quint8((format & 0x1F) | ((bits & 7) << 5));
}

const char* VariableRecord::field(Text f) const
{
    return reinterpret_cast<const char*>(this) + info(f).offset;
}

char* VariableRecord::field(Text f)
{
    return reinterpret_cast<char*>(this) + info(f).offset;
}

int VariableRecord::width(Text f)
{
    return info(f).width;
}
QString VariableRecord::label(Text f)
{
    return QCoreApplication::translate("VariableRecord", info(f).label);
}
const char* VariableRecord::key(Text f)
{
    return info(f).key;
}

QByteArray VariableRecord::textBytes(Text f) const
{
    return FixedText::read(field(f), width(f));
}

bool VariableRecord::setTextBytes(Text f, const QByteArray& bytes)
{
    return FixedText::write(field(f), width(f), bytes);
}

QString VariableRecord::text(Text f) const
{
    return Cp936::decode(textBytes(f));
}

bool VariableRecord::setText(Text f, const QString& value, QString* error)
{
    QByteArray bytes;
    // Encoding comes first, so a refused text leaves the field as it was.
    if (!Cp936::encodeField(value, width(f) - 1, label(f), &bytes, error))
        return false;
    return setTextBytes(f, bytes);
}
