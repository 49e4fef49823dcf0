// SPDX-License-Identifier: MIT
#include "Cp936.h"

#include "Cp936Codec.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The context of this file's texts in the translation catalogue.
struct Cp936Text
{
    Q_DECLARE_TR_FUNCTIONS(Cp936)
};

// Code page 936 is ASCII below 0x80, and most texts are nothing else: they need no converter at all.
bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

} // namespace

namespace Cp936 {

bool encode(const QString& text, QByteArray* out)
{
    if (isAscii(text)) {
        if (out)
            *out = text.toLatin1();
        return true;
    }
    QByteArray bytes;
    if (!Cp936Codec::encode(text, &bytes))
        return false;
    // Some converters substitute instead of flagging: a round trip proves the bytes mean the text.
    if (decode(bytes) != text)
        return false;
    if (out)
        *out = bytes;
    return true;
}

QString decode(const QByteArray& bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    return Cp936Codec::decode(bytes);
}

int byteLength(const QString& text)
{
    QByteArray bytes;
    return encode(text, &bytes) ? int(bytes.size()) : -1;
}

bool encodeField(const QString& text, int maxBytes, const QString& fieldLabel, QByteArray* out, QString* error)
{
    QByteArray bytes;
    if (text.contains(QChar(0))) {
        if (error)
            *error = Cp936Text::tr("“%1”不能含有空字符。").arg(fieldLabel);
        return false;
    }
    if (!encode(text, &bytes)) {
        if (error)
            *error = Cp936Text::tr("“%1”含有无法用GBK编码的字符。").arg(fieldLabel);
        return false;
    }
    if (bytes.size() > maxBytes) {
        if (error)
            *error = Cp936Text::tr("“%1”太长：最多%2字节（一个汉字占2字节），现有%3字节。")
                         .arg(fieldLabel)
                         .arg(maxBytes)
                         .arg(bytes.size());
        return false;
    }
    if (out)
        *out = bytes;
    return true;
}

} // namespace Cp936
