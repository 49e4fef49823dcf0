#include "OrderedJsonWriter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Qt escapes exactly as JSON requires; a one-element array gives the scalar's text between brackets.
QByteArray scalarText(const QJsonValue& v)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

void OrderedJsonWriter::newLine()
{
    m_out += '\n';
    m_out += QByteArray(int(m_levels.size()) * 4, ' ');
}

void OrderedJsonWriter::startMember(const QString& key)
{
    if (m_levels.empty())
        return;
    Level& level = m_levels.back();
    if (!level.empty)
        m_out += ',';
    level.empty = false;
    newLine();
    if (!level.isArray)
        m_out += scalarText(key) + ": ";
}

void OrderedJsonWriter::beginObject(const QString& key)
{
    startMember(key);
    m_out += '{';
    m_levels.push_back({false, true});
}

void OrderedJsonWriter::beginArray(const QString& key)
{
    startMember(key);
    m_out += '[';
    m_levels.push_back({true, true});
}

void OrderedJsonWriter::close(char bracket)
{
    const bool empty = m_levels.back().empty;
    m_levels.pop_back();
    if (!empty)
        newLine();
    m_out += bracket;
}

void OrderedJsonWriter::endObject()
{
    close('}');
}

void OrderedJsonWriter::endArray()
{
    close(']');
}

void OrderedJsonWriter::value(const QString& key, const QJsonValue& v)
{
    startMember(key);
    m_out += scalarText(v);
}
