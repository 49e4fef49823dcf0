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
    out_ += '\n';
    out_ += QByteArray(int(levels_.size()) * 4, ' ');
}

void OrderedJsonWriter::startMember(const QString& key)
{
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (!level.empty)
        out_ += ',';
    level.empty = false;
    newLine();
    if (!level.isArray)
        out_ += scalarText(key) + ": ";
}

void OrderedJsonWriter::beginObject(const QString& key)
{
    startMember(key);
    out_ += '{';
    levels_.push_back({false, true});
}

void OrderedJsonWriter::beginArray(const QString& key)
{
    startMember(key);
    out_ += '[';
    levels_.push_back({true, true});
}

void OrderedJsonWriter::close(char bracket)
{
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty)
        newLine();
    out_ += bracket;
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
    out_ += scalarText(v);
}
