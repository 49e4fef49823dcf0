// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <span>

// One field of a protocol record: a NUL-terminated text of `width` bytes, or a single unsigned byte (width 1).
struct SettingsField
{
    const char* key;   // name in the JSON form
    const char* label; // the settings page's label, as written
    int offset;
    int width;
    bool isByte;

    // The label in the interface language, for messages.
    QString shownLabel() const;
};

// Layout of one protocol record: its size and its fields in page order.
struct SettingsLayout
{
    const char* key; // "mqtt", "tcp", "zty", "http"
    int size;
    std::span<const SettingsField> fields;

    int indexOf(const QString& fieldKey) const;
};

// A protocol record: a contiguous byte array without padding, read and written field by field.
// Storing a text copies the text and its NUL and leaves the bytes behind as they were.
class SettingsRecord
{
public:
    explicit SettingsRecord(const SettingsLayout& layout);

    const SettingsLayout& layout() const { return *m_layout; }
    const SettingsField& fieldAt(int field) const { return m_layout->fields[std::size_t(field)]; }

    QByteArray textBytes(int field) const;
    bool setTextBytes(int field, const QByteArray& bytes);
    QString text(int field) const;
    // Encodes to code page 936; refuses with a message naming the field.
    bool setText(int field, const QString& value, QString* error);

    quint8 byteValue(int field) const;
    void setByteValue(int field, quint8 value);

    const QByteArray& bytes() const { return m_bytes; }
    // Replaces every byte of the record; data must be exactly the layout's size.
    void setBytes(const QByteArray& data);

private:
    const SettingsLayout* m_layout;
    QByteArray m_bytes;
};
