// SPDX-License-Identifier: MIT
#include "OrderedJsonWriter.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// A text that JSON carries as it is, in UTF-8: printable ASCII without a quote or a backslash, and characters
// beyond ASCII outside the surrogates (Qt escapes a lone one).
bool needsNoEscape(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x80
                   ? !c.isSurrogate()
                   : c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\');
    });
}

// Qt escapes exactly as JSON requires; a one-element array gives the scalar's text between brackets.
void appendAsQtWrites(QByteArray& out, const QJsonValue& v)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    out.append(wrapped.constData() + 1, wrapped.size() - 2);
}

// The common cases, a plain text, an integer or a flag, are written directly: a project has thousands of them
// and a document for each one costs far more than the writing.
void appendText(QByteArray& out, const QString& text)
{
    if (!needsNoEscape(text)) {
        appendAsQtWrites(out, text);
        return;
    }
    out += '"';
    out += text.toUtf8();
    out += '"';
}

void appendScalar(QByteArray& out, const QJsonValue& v)
{
    if (v.isString()) {
        appendText(out, v.toString());
        return;
    }
    if (v.isBool()) {
        out += v.toBool() ? "true" : "false";
        return;
    }
    if (const QCborValue c = QCborValue::fromJsonValue(v); c.isInteger()) {
        out += QByteArray::number(c.toInteger());
        return;
    }
    appendAsQtWrites(out, v);
}

} // namespace

void OrderedJsonWriter::newLine()
{
    m_out += '\n';
    m_out.append(qsizetype(m_levels.size()) * 4, ' ');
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
    if (!level.isArray) {
        appendText(m_out, key);
        m_out += ": ";
    }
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
    appendScalar(m_out, v);
}

void OrderedJsonWriter::value(const QString& key, const QString& text)
{
    startMember(key);
    appendText(m_out, text);
}

void OrderedJsonWriter::value(const QString& key, int number)
{
    startMember(key);
    m_out += QByteArray::number(number);
}

void OrderedJsonWriter::value(const QString& key, bool flag)
{
    startMember(key);
    m_out += flag ? "true" : "false";
}
