// SPDX-License-Identifier: MIT
#include "Cp936Codec.h"

#include <windows.h>

// Windows' own code page 936 maps every character and every byte pair as ICU's "GBK" does, but for the byte 0xFF,
// which ICU reads as U+F8F5 (and writes for it, as Windows does) and Windows refuses to read. What is not a
// character ICU reads its own way, so the bytes are walked here and only well-formed runs go to Windows.
namespace {

constexpr char16_t replacement = 0xFFFD;
constexpr char16_t lastByte = 0xF8F5;

bool isLead(uchar b)
{
    return b >= 0x81 && b <= 0xFE;
}

bool isTrail(uchar b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE);
}

// Appends the text of a run of ASCII bytes, 0x80 and whole pairs; a pair Windows has no character for is U+FFFD.
void appendRun(QString& text, const char* run, int size)
{
    if (size <= 0)
        return;
    const int at = int(text.size());
    text.resize(at + size);
    auto* out = reinterpret_cast<wchar_t*>(text.data() + at);
    const int n = MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, run, size, out, size);
    if (n > 0) {
        text.resize(at + n);
        return;
    }
    text.resize(at);
    for (int i = 0; i < size;) {
        const int length = isLead(uchar(run[i])) ? 2 : 1;
        wchar_t c = 0;
        text.append(MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, run + i, length, &c, 1) == 1 ? QChar(c)
                                                                                                : QChar(replacement));
        i += length;
    }
}

} // namespace

namespace Cp936Codec {

bool encode(const QString& text, QByteArray* out)
{
    const auto* in = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = int(text.size());
    BOOL substituted = FALSE;
    const int size = WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, in, length, nullptr, 0, nullptr, &substituted);
    if (size <= 0 || substituted)
        return false;
    QByteArray bytes(size, Qt::Uninitialized);
    if (WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, in, length, bytes.data(), size, nullptr, &substituted) != size ||
        substituted)
        return false;
    *out = bytes;
    return true;
}

QString decode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    const char* data = bytes.constData();
    const int size = int(bytes.size());
    int runStart = 0;
    int i = 0;
    while (i < size) {
        const uchar b = uchar(data[i]);
        if (!isLead(b) && b != 0xFF) {
            ++i;
            continue;
        }
        if (isLead(b) && i + 1 < size && isTrail(uchar(data[i + 1]))) {
            i += 2;
            continue;
        }
        appendRun(text, data + runStart, i - runStart);
        // 0xFF alone; a lead byte before something that cannot follow it (read afresh), or at the end (dropped).
        if (b == 0xFF)
            text.append(QChar(lastByte));
        else if (i + 1 < size)
            text.append(QChar(replacement));
        ++i;
        runStart = i;
    }
    appendRun(text, data + runStart, size - runStart);
    return text;
}

} // namespace Cp936Codec
