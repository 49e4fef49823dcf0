// SPDX-License-Identifier: MIT
#include "RedactedText.h"

#include "project/Cp936.h"

namespace {

// Turns bytes into one readable line, with masking done on the bytes before they are rendered.
// render() first tries each position as a two-byte character through cp936Pair() and falls back to
// asciiByte() for a single byte. For an answer in pieces, setEchoOf() comes first, then
// feedMasked() for each piece and flushMasked() at the end; m_keptBack carries the undecided tail
// between them.
QString hexByte(uchar byte)
{
    return QStringLiteral("\\x") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

QString asciiByte(uchar byte)
{
    if (byte == '\r')
        return QStringLiteral("\\r");
    if (byte == '\n')
        return QStringLiteral("\\n");
    // Doubled so that a backslash sent before the letter r does not read like the escape for a
    // carriage return.
    if (byte == '\\')
        return QStringLiteral("\\\\");
    if (byte >= 0x20 && byte < 0x7f)
        return QString(QLatin1Char(char(byte)));
    return hexByte(byte);
}

// A code page 936 double-byte character that decodes to one printable character, else empty.
QString cp936Pair(const QByteArray& data, qsizetype at)
{
    if (at + 1 >= data.size())
        return QString();
    const uchar lead = uchar(data.at(at));
    const uchar trail = uchar(data.at(at + 1));
    // The byte ranges are checked before decoding: D6 D0 passes and gives 中, while D6 followed by
    // CR fails on the trail byte and is shown as \xD6\r.
    if (lead < 0x81 || lead > 0xfe || trail < 0x40 || trail > 0xfe || trail == 0x7f)
        return QString();
    const QString text = Cp936::decode(data.mid(at, 2));
    if (text.size() != 1 || text.at(0) == QChar::ReplacementCharacter || !text.at(0).isPrint())
        return QString();
    return text;
}

} // namespace

QString RedactedText::render(const QByteArray& bytes)
{
    QString text;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (const QString pair = cp936Pair(bytes, at); !pair.isEmpty()) {
            text += pair;
            at += 2;
            continue;
        }
        text += asciiByte(uchar(bytes.at(at)));
        ++at;
    }
    return text;
}

QString RedactedText::renderCommand(const QByteArray& command, const QList<SecretSpan>& secrets)
{
    return render(SecretFields::maskedCommand(command, secrets));
}

// Call it between streams, after flushMasked(): m_keptBack is left as it is and would be joined to
// the next piece.
void RedactedText::setEchoOf(const QByteArray& command, const QList<SecretSpan>& secrets)
{
    m_command = command;
    m_secrets = secrets;
}

QByteArray RedactedText::maskAnswer(const QByteArray& answer) const
{
    return SecretFields::maskedAnswer(answer, m_command, m_secrets);
}

QByteArray RedactedText::feedMasked(const QByteArray& piece)
{
    const QByteArray data = m_keptBack + piece;
    qsizetype consumed = 0;
    const QByteArray shown = SecretFields::maskedAnswer(data, m_command, m_secrets, false, &consumed);
    // With 10 bytes in data and 7 consumed, the last 3 wait here and are put in front of the next
    // piece.
    m_keptBack = data.mid(consumed);
    return shown;
}

QByteArray RedactedText::flushMasked()
{
    const QByteArray rest = m_keptBack;
    m_keptBack.clear();
    return maskAnswer(rest);
}
