// SPDX-License-Identifier: MIT
#include "UnitIdentity.h"

#include "project/Cp936.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The first colon of either width: the key stands before it, the value (which may hold colons) after it.
qsizetype colonAt(const QString& piece)
{
    const qsizetype ascii = piece.indexOf(QLatin1Char(':'));
    const qsizetype wide = piece.indexOf(QChar(0xFF1A));
    // indexOf gives -1 for a colon that is absent, and std::min would pick that -1, so the absent
    // cases are settled before the two positions are compared.
    if (ascii < 0)
        return wide;
    if (wide < 0)
        return ascii;
    return std::min(ascii, wide);
}

} // namespace

UnitIdentity UnitIdentity::parse(const QByteArray& answer)
{
    const qsizetype nul = answer.indexOf('\0');
    return parseText(Cp936::decode(nul < 0 ? answer : answer.left(nul)));
}

UnitIdentity UnitIdentity::parseText(const QString& text)
{
    // Without removing the lead, "+MINFO:IMEI:123" would split at its first colon into the key
    // "+MINFO" and the value "IMEI:123".
    static const QRegularExpression lead(QStringLiteral("^\\+[A-Za-z]+:\\s*"));
    // The comma and semicolon in both widths, and the Chinese enumeration comma U+3001.
    static const QRegularExpression separators(QStringLiteral("[,;\\x{FF0C}\\x{FF1B}\\x{3001}]"));
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+")); // compiled once, as the others
    UnitIdentity identity;
    for (QString line : text.split(lineBreaks, Qt::SkipEmptyParts)) {
        line = line.trimmed();
        line.remove(lead);
        if (line.isEmpty() || line == QLatin1String("OK"))
            continue;
        // Starts afresh on each line, so a piece without a key is not joined to a field of the
        // line before; with no field before it on its own line it is dropped.
        Field* last = nullptr;
        for (const QString& piece : line.split(separators)) {
            // A colon in first place leaves no key, so such a piece is treated like one without a
            // colon. A continuation is rejoined with a plain comma whichever separator stood
            // there: "FW:V2；b7" becomes the value "V2,b7".
            const qsizetype colon = colonAt(piece);
            const QString key = colon > 0 ? piece.left(colon).trimmed() : QString();
            if (key.isEmpty()) {
                // A separator inside a value ("V2.2.0,build 7"): the piece belongs to the field before it.
                if (last && !piece.trimmed().isEmpty())
                    last->value += QStringLiteral(",") + piece.trimmed();
                continue;
            }
            identity.m_fields.append({key, piece.mid(colon + 1).trimmed()});
            // The pointer goes into the list, and an append may move the elements; it stays usable
            // because it is set again after every append.
            last = &identity.m_fields.last();
        }
    }
    return identity;
}

QString UnitIdentity::valueOf(const QStringList& keys) const
{
    // The order of the answer decides, not the order of the keys: if "版本" comes before "固件版本",
    // firmware() returns the value of "版本".
    for (const Field& f : m_fields) {
        for (const QString& k : keys) {
            // The whole key must match, so "IMEI2" is not taken for "IMEI".
            if (f.key.compare(k, Qt::CaseInsensitive) == 0)
                return f.value;
        }
    }
    // A key that is absent and a key with an empty value both read as empty; fields() tells them
    // apart.
    return {};
}

QString UnitIdentity::imei() const
{
    return valueOf({QStringLiteral("IMEI"), QStringLiteral("IMEI号")});
}

QString UnitIdentity::iccid() const
{
    return valueOf(
        {QStringLiteral("ICCID"), QStringLiteral("CCID"), QStringLiteral("SIM卡号"), QStringLiteral("ICCID号")});
}

QString UnitIdentity::firmware() const
{
    return valueOf({QStringLiteral("固件"), QStringLiteral("固件版本"), QStringLiteral("firmware"),
                    QStringLiteral("FW"), QStringLiteral("软件版本"), QStringLiteral("版本"), QStringLiteral("version"),
                    QStringLiteral("VER")});
}

QString UnitIdentity::model() const
{
    return valueOf({QStringLiteral("型号"), QStringLiteral("model"), QStringLiteral("设备型号")});
}
