// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

// Reads the members of one JSON object into record fields, checking each against its field: a missing key
// gives 0 or the empty text; a wrong type, a number outside its field, or a text that cannot be encoded
// or does not fit is refused with a message that starts with the key path (e.g. `variables[3].varName`).
// The first refusal is kept; later calls return false without changing it.
class JsonFieldReader
{
public:
    JsonFieldReader(const QJsonObject& object, const QString& path, QString* error);

    // An integer in min..max.
    bool number(const QString& key, int min, int max, int* out);
    // An integer in min..max, or a name that `parse` turns into one (e.g. "4X" for a register type);
    // `names` lists the names for the message of a refusal.
    bool code(const QString& key, int min, int max, bool (*parse)(const QString&, int*), const QString& names,
              int* out);
    // A one-byte flag: its raw value 0..255, or true/false as 1/0.
    bool flag(const QString& key, quint8* out);
    // A text of at most maxBytes code page 936 bytes.
    bool text(const QString& key, int maxBytes, QByteArray* out);
    // A nested object; a missing key gives an empty object.
    bool object(const QString& key, QJsonObject* out);

    // The raw member (undefined when missing), for callers that check it themselves.
    QJsonValue value(const QString& key);
    // Refuses the first key that none of the calls above asked for.
    bool noUnknownKeys();

    QString pathOf(const QString& key) const;
    bool fail(const QString& key, const QString& reason);
    bool ok() const { return m_ok; }

private:
    QJsonObject m_object;
    QString m_path;
    QString* m_error;
    QSet<QString> m_asked;
    bool m_ok = true;
};
