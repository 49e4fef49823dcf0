// SPDX-License-Identifier: MIT
#include "Cp936Codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

// One converter each way for the whole thread, opened on first use: a project converts thousands of texts.
// Stateless, so no call sees what an earlier one left; one that met an error is opened again, since the
// error stays with it.
template <typename Converter> Converter& reusable()
{
    thread_local std::optional<Converter> converter;
    if (!converter || converter->hasError()) {
        converter.reset();
        converter.emplace("GBK", QStringConverter::Flag::Stateless);
    }
    return *converter;
}

} // namespace

namespace Cp936Codec {

bool encode(const QString& text, QByteArray* out)
{
    QStringEncoder& encoder = reusable<QStringEncoder>();
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    *out = bytes;
    return true;
}

QString decode(const QByteArray& bytes)
{
    return reusable<QStringDecoder>().decode(bytes);
}

} // namespace Cp936Codec
