// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <vector>

// Writes indented JSON with members in the order they are given (QJsonObject would sort them),
// so the JSON form of a project reads in the order of its file layout.
class OrderedJsonWriter
{
public:
    // key is ignored inside an array and at the top level.
    void beginObject(const QString& key = QString());
    void endObject();
    void beginArray(const QString& key = QString());
    void endArray();
    // A scalar: number, bool, string or null.
    void value(const QString& key, const QJsonValue& v);
    // The same for the scalars a project holds, without a QJsonValue to build (a project has thousands).
    void value(const QString& key, const QString& text);
    void value(const QString& key, int number);
    void value(const QString& key, bool flag);

    // The document, UTF-8, ending in a newline.
    QByteArray text() const { return m_out + '\n'; }

private:
    struct Level
    {
        bool isArray;
        bool empty;
    };

    void startMember(const QString& key);
    void newLine();
    void close(char bracket);

    QByteArray m_out;
    std::vector<Level> m_levels;
};
