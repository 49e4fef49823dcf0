#include "Cp936.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The context of this file's texts in the translation catalogue.
struct Cp936Text
{
    Q_DECLARE_TR_FUNCTIONS(Cp936)
};

} // namespace

namespace Cp936 {

bool encode(const QString& text, QByteArray* out)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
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
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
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
