// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The unit's answer to the device-information query split into its "key：value" / "key: value" fields, in
// the order they came; fields stand on lines of their own or are separated by commas or semicolons (either
// width). The "+MINFO:" lead and the closing "OK" are not fields. Keys the program does not know are kept.
class UnitIdentity
{
public:
    struct Field
    {
        QString key;
        QString value;
    };

    static UnitIdentity parse(const QByteArray& answer); // code page 936, up to the first NUL
    static UnitIdentity parseText(const QString& answer);

    const QList<Field>& fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }

    // The first field whose key names it (any case; the Chinese and English names units use), else empty.
    QString imei() const;
    QString iccid() const;
    QString firmware() const;
    QString model() const;

private:
    QString valueOf(const QStringList& keys) const;

    QList<Field> m_fields;
};
