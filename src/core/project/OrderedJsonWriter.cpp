#include "OrderedJsonWriter.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// A text that JSON takes as it is: printable ASCII without a quote or a backslash.
bool needsNoEscape(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\');
    });
}

// Qt escapes exactly as JSON requires; a one-element array gives the scalar's text between brackets. The
// common cases, a plain text, an integer or a flag, are written directly: a project has thousands of them and
// a document for each one costs far more than the writing.
QByteArray scalarText(const QJsonValue& v)
{
    if (v.isString() && needsNoEscape(v.toString()))
        return '"' + v.toString().toLatin1() + '"';
    if (v.isBool())
        return v.toBool() ? "true" : "false";
    if (const QCborValue c = QCborValue::fromJsonValue(v); c.isInteger())
        return QByteArray::number(c.toInteger());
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
