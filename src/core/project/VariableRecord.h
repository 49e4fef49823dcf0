// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <type_traits>

// One variable: a fixed 128-byte record that is also the unit of the project file.
// Integers are stored as little-endian bytes so the layout is the file format on any host.
// Sub-field setters change only their own bits: reserved bits (kind 14-15, format 5-7) survive every edit.
struct VariableRecord
{
    enum class Text { BindName, VarName, UnitText, PeriodText, InMaxText, InMinText, OutMaxText, OutMinText };

    quint8 addressLe[2];
    quint8 kindLe[2];
    quint8 format;
    char bindName[20];
    char varName[20];
    quint8 writable;
    quint8 secure;
    quint8 stored;
    char unitText[20];
    char periodText[10];
    quint8 scaled;
    quint8 outFloat;
    char inMaxText[12];
    char inMinText[12];
    char outMaxText[12];
    char outMinText[12];

    static constexpr int Size = 128;

    quint16 address() const;
    void setAddress(quint16 a);
    quint16 kind() const;
    void setKind(quint16 k);

    int regType() const { return kind() & 7; }
    int dataType() const { return (kind() >> 3) & 7; }
    int station() const { return (kind() >> 6) & 0xFF; }
    int kindReserved() const { return (kind() >> 14) & 3; }
    void setRegType(int r);
    void setDataType(int d);
    void setStation(int s);
    void setKindReserved(int bits);

    int decimals() const { return format & 0x0F; }
    int wordOrder() const { return (format >> 4) & 1; }
    int formatReserved() const { return (format >> 5) & 7; }
    void setDecimals(int n);
    void setWordOrder(int w);
    void setFormatReserved(int bits);

    // Text fields: bytes up to the NUL, as stored.
    QByteArray textBytes(Text field) const;
    // False (field untouched) when the bytes do not fit width - 1.
    bool setTextBytes(Text field, const QByteArray& bytes);
    QString text(Text field) const;
    // Encodes to code page 936; refuses with a message naming the field.
    bool setText(Text field, const QString& value, QString* error);

    static int width(Text field);
    static QString label(Text field);
    static const char* key(Text field);

    const char* field(Text f) const;
    char* field(Text f);
};

static_assert(sizeof(VariableRecord) == VariableRecord::Size);
static_assert(std::is_trivially_copyable_v<VariableRecord>);
static_assert(std::is_standard_layout_v<VariableRecord>);
static_assert(offsetof(VariableRecord, kindLe) == 2);
static_assert(offsetof(VariableRecord, format) == 4);
static_assert(offsetof(VariableRecord, bindName) == 5);
static_assert(offsetof(VariableRecord, varName) == 25);
static_assert(offsetof(VariableRecord, writable) == 45);
static_assert(offsetof(VariableRecord, secure) == 46);
static_assert(offsetof(VariableRecord, stored) == 47);
static_assert(offsetof(VariableRecord, unitText) == 48);
static_assert(offsetof(VariableRecord, periodText) == 68);
static_assert(offsetof(VariableRecord, scaled) == 78);
static_assert(offsetof(VariableRecord, outFloat) == 79);
static_assert(offsetof(VariableRecord, inMaxText) == 80);
static_assert(offsetof(VariableRecord, inMinText) == 92);
static_assert(offsetof(VariableRecord, outMaxText) == 104);
static_assert(offsetof(VariableRecord, outMinText) == 116);
