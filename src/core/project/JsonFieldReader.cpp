// SPDX-License-Identifier: MIT
#include "JsonFieldReader.h"

#include "Cp936.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The context of this file's texts in the translation catalogue.
struct JsonFieldReaderText
{
    Q_DECLARE_TR_FUNCTIONS(JsonFieldReader)
};

} // namespace

// Refusals are written through error, which may be null but otherwise must outlive the reader;
// path is empty for the outermost object.
JsonFieldReader::JsonFieldReader(const QJsonObject& object, const QString& path, QString* error)
    : m_object(object), m_path(path), m_error(error)
{
}

QString JsonFieldReader::pathOf(const QString& key) const
{
    return m_path.isEmpty() ? key : m_path + QLatin1Char('.') + key;
}

// Returns false in every case, so a reader can refuse and return in one statement. m_ok is tested
// before it is cleared, which keeps the first message.
bool JsonFieldReader::fail(const QString& key, const QString& reason)
{
    if (m_ok && m_error)
        *m_error = JsonFieldReaderText::tr("%1：%2").arg(pathOf(key), reason);
    m_ok = false;
    return false;
}

QJsonValue JsonFieldReader::value(const QString& key)
{
    // Noted even when the key is missing; noUnknownKeys() goes by this set.
    m_asked.insert(key);
    return m_object.value(key);
}

bool JsonFieldReader::number(const QString& key, int min, int max, int* out)
{
    if (!m_ok)
        return false;
    const QJsonValue v = value(key);
    // The range is not applied to a missing key: it gives 0 even when min is 1.
    if (v.isUndefined()) {
        *out = 0;
        return true;
    }
    // Worded only for a refusal: a project has thousands of numbers.
    const auto expected = [&] { return JsonFieldReaderText::tr("应为%1到%2之间的整数").arg(min).arg(max); };
    if (!v.isDouble())
        return fail(key, JsonFieldReaderText::tr("%1。").arg(expected()));
    const double d = v.toDouble();
    // Compared as a double before the cast, so 1e12 is refused rather than overflowing an int; 2.5
    // fails the floor test.
    if (d != std::floor(d) || d < min || d > max)
        return fail(key, JsonFieldReaderText::tr("%1，现为%2。").arg(expected(), QString::number(d, 'g', 17)));
    *out = int(d);
    return true;
}

bool JsonFieldReader::code(const QString& key, int min, int max, bool (*parse)(const QString&, int*),
                           const QString& names, int* out)
{
    if (!m_ok)
        return false;
    // Looked up without marking the key, since number() marks it when the value is not a string; a
    // missing key ends as 0 there.
    const QJsonValue v = m_object.value(key);
    if (!v.isString())
        return number(key, min, max, out);
    m_asked.insert(key);
    int parsed = 0;
    // A known name is still refused when its code lies outside min..max.
    if (!parse(v.toString(), &parsed) || parsed < min || parsed > max)
        return fail(key, JsonFieldReaderText::tr("未知的名称“%1”，应为%2，或%3到%4之间的整数。")
                             .arg(v.toString(), names)
                             .arg(min)
                             .arg(max));
    *out = parsed;
    return true;
}

bool JsonFieldReader::flag(const QString& key, quint8* out)
{
    if (!m_ok)
        return false;
    const QJsonValue v = m_object.value(key);
    if (v.isBool()) {
        m_asked.insert(key);
        *out = v.toBool() ? 1 : 0;
        return true;
    }
    int value = 0;
    // The range 0 to 255 makes the narrowing below lossless: a raw 2 stays 2 and is not folded
    // into 1.
    if (!number(key, 0, 255, &value))
        return false;
    *out = quint8(value);
    return true;
}

bool JsonFieldReader::text(const QString& key, int maxBytes, QByteArray* out)
{
    if (!m_ok)
        return false;
    const QJsonValue v = value(key);
    if (v.isUndefined()) {
        out->clear();
        return true;
    }
    if (!v.isString())
        return fail(key, JsonFieldReaderText::tr("应为文本。"));
    QString reason;
    // encodeField() words a complete message around the key path it gets as label, so fail() is
    // bypassed: it would put the path in front a second time.
    if (!Cp936::encodeField(v.toString(), maxBytes, pathOf(key), out, &reason)) {
        if (m_error)
            *m_error = reason;
        m_ok = false;
        return false;
    }
    return true;
}

bool JsonFieldReader::object(const QString& key, QJsonObject* out)
{
    if (!m_ok)
        return false;
    const QJsonValue v = value(key);
    if (!v.isUndefined() && !v.isObject())
        return fail(key, JsonFieldReaderText::tr("应为对象。"));
    *out = v.toObject();
    return true;
}

// To be called after the last read: a key counts as known only once it has been asked for, so an
// earlier call would refuse valid ones.
bool JsonFieldReader::noUnknownKeys()
{
    if (!m_ok)
        return false;
    for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it) {
        if (!m_asked.contains(it.key()))
            return fail(it.key(), JsonFieldReaderText::tr("未知的键。"));
    }
    return true;
}
