#include "JsonFieldReader.h"

#include "Cp936.h"

#include <cmath>

JsonFieldReader::JsonFieldReader(const QJsonObject& object, const QString& path, QString* error)
    : object_(object), path_(path), error_(error)
{
}

QString JsonFieldReader::pathOf(const QString& key) const
{
    return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key;
}

bool JsonFieldReader::fail(const QString& key, const QString& reason)
{
    if (ok_ && error_)
        *error_ = pathOf(key) + QStringLiteral("：") + reason;
    ok_ = false;
    return false;
}

QJsonValue JsonFieldReader::value(const QString& key)
{
    asked_.insert(key);
    return object_.value(key);
}

bool JsonFieldReader::number(const QString& key, int min, int max, int* out)
{
    if (!ok_)
        return false;
    const QJsonValue v = value(key);
    if (v.isUndefined()) {
        *out = 0;
        return true;
    }
    const QString expected = QStringLiteral("应为%1到%2之间的整数").arg(min).arg(max);
    if (!v.isDouble())
        return fail(key, expected + QStringLiteral("。"));
    const double d = v.toDouble();
    if (d != std::floor(d) || d < min || d > max)
        return fail(key, expected + QStringLiteral("，现为%1。").arg(d, 0, 'g', 17));
    *out = int(d);
    return true;
}

bool JsonFieldReader::code(const QString& key, int min, int max, bool (*parse)(const QString&, int*),
                           const QString& names, int* out)
{
    if (!ok_)
        return false;
    const QJsonValue v = object_.value(key);
    if (!v.isString())
        return number(key, min, max, out);
    asked_.insert(key);
    int parsed = 0;
    if (!parse(v.toString(), &parsed) || parsed < min || parsed > max)
        return fail(
            key,
            QStringLiteral("未知的名称“%1”，应为%2，或%3到%4之间的整数。").arg(v.toString(), names).arg(min).arg(max));
    *out = parsed;
    return true;
}

bool JsonFieldReader::flag(const QString& key, quint8* out)
{
    if (!ok_)
        return false;
    const QJsonValue v = object_.value(key);
    if (v.isBool()) {
        asked_.insert(key);
        *out = v.toBool() ? 1 : 0;
        return true;
    }
    int value = 0;
    if (!number(key, 0, 255, &value))
        return false;
    *out = quint8(value);
    return true;
}

bool JsonFieldReader::text(const QString& key, int maxBytes, QByteArray* out)
{
    if (!ok_)
        return false;
    const QJsonValue v = value(key);
    if (v.isUndefined()) {
        out->clear();
        return true;
    }
    if (!v.isString())
        return fail(key, QStringLiteral("应为文本。"));
    QString reason;
    if (!Cp936::encodeField(v.toString(), maxBytes, pathOf(key), out, &reason)) {
        if (error_)
            *error_ = reason;
        ok_ = false;
        return false;
    }
    return true;
}

bool JsonFieldReader::object(const QString& key, QJsonObject* out)
{
    if (!ok_)
        return false;
    const QJsonValue v = value(key);
    if (!v.isUndefined() && !v.isObject())
        return fail(key, QStringLiteral("应为对象。"));
    *out = v.toObject();
    return true;
}

bool JsonFieldReader::noUnknownKeys()
{
    if (!ok_)
        return false;
    for (auto it = object_.constBegin(); it != object_.constEnd(); ++it) {
        if (!asked_.contains(it.key()))
            return fail(it.key(), QStringLiteral("未知的键。"));
    }
    return true;
}
