// SPDX-License-Identifier: MIT
#include "SettingsRecord.h"

#include "Cp936.h"
#include "FixedText.h"

#include <QCoreApplication>

// Keeps a protocol record as one byte array and reaches its fields through the offsets and widths
// of the layout. Text is encoded by setText and stored by setTextBytes; text decodes what
// textBytes reads. The record holds only a pointer to its layout, which must outlive it. Field
// numbers are used as given, so a caller has to catch the -1 of indexOf first.
int SettingsLayout::indexOf(const QString& fieldKey) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fieldKey == QLatin1String(fields[i].key))
            return int(i);
    }
    return -1;
}

SettingsRecord::SettingsRecord(const SettingsLayout& layout) : m_layout(&layout), m_bytes(layout.size, '\0') {}

QByteArray SettingsRecord::textBytes(int field) const
{
    const SettingsField& f = fieldAt(field);
    Q_ASSERT(!f.isByte);
    return FixedText::read(m_bytes.constData() + f.offset, f.width);
}

bool SettingsRecord::setTextBytes(int field, const QByteArray& value)
{
    const SettingsField& f = fieldAt(field);
    Q_ASSERT(!f.isByte);
    return FixedText::write(m_bytes.data() + f.offset, f.width, value);
}

QString SettingsRecord::text(int field) const
{
    return Cp936::decode(textBytes(field));
}

bool SettingsRecord::setText(int field, const QString& value, QString* error)
{
    const SettingsField& f = fieldAt(field);
    QByteArray encoded;
    // One byte of the width is kept for the NUL, so a field of width 20 is given a limit of 19. On
    // refusal nothing has been written yet.
    if (!Cp936::encodeField(value, f.width - 1, f.shownLabel(), &encoded, error))
        return false;
    return setTextBytes(field, encoded);
}

quint8 SettingsRecord::byteValue(int field) const
{
    const SettingsField& f = fieldAt(field);
    Q_ASSERT(f.isByte);
    return quint8(m_bytes.at(f.offset));
}

void SettingsRecord::setByteValue(int field, quint8 value)
{
    const SettingsField& f = fieldAt(field);
    Q_ASSERT(f.isByte);
    m_bytes[f.offset] = char(value);
}

void SettingsRecord::setBytes(const QByteArray& data)
{
    // Fields are reached by offset without looking at the array's size, so a shorter array would
    // put the last ones outside it.
    Q_ASSERT(data.size() == m_layout->size);
    m_bytes = data;
}

// The labels are written in CommSettings.cpp, where their translations are marked.
QString SettingsField::shownLabel() const
{
    return QCoreApplication::translate("CommSettings", label);
}
