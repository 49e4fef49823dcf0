#include "RedactedText.h"

#include "project/Cp936.h"

namespace {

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
    if (lead < 0x81 || lead > 0xfe || trail < 0x40 || trail > 0xfe || trail == 0x7f)
        return QString();
    const QString text = Cp936::decode(data.mid(at, 2));
    if (text.size() != 1 || text.at(0) == QChar::ReplacementCharacter || !text.at(0).isPrint())
        return QString();
    return text;
}

} // namespace

void RedactedText::setSecrets(const QList<QByteArray>& secrets)
{
    m_secrets.clear();
    for (const QByteArray& s : secrets)
        addSecret(s);
}

void RedactedText::addSecret(const QByteArray& secret)
{
    if (secret.isEmpty() || m_secrets.contains(secret))
        return;
    // Longest first, so a secret that holds another is masked whole.
    qsizetype at = 0;
    while (at < m_secrets.size() && m_secrets.at(at).size() >= secret.size())
        ++at;
    m_secrets.insert(at, secret);
}

qsizetype RedactedText::secretAt(const QByteArray& data, qsizetype at) const
{
    for (const QByteArray& s : m_secrets) {
        if (data.size() - at >= s.size() && memcmp(data.constData() + at, s.constData(), size_t(s.size())) == 0)
            return s.size();
    }
    return 0;
}

bool RedactedText::secretCouldStart(const QByteArray& data, qsizetype at) const
{
    const qsizetype rest = data.size() - at;
    for (const QByteArray& s : m_secrets) {
        if (rest < s.size() && memcmp(data.constData() + at, s.constData(), size_t(rest)) == 0)
            return true;
    }
    return false;
}

QString RedactedText::renderFrom(const QByteArray& data, bool holdTail, qsizetype* consumed) const
{
    QString text;
    qsizetype at = 0;
    while (at < data.size()) {
        if (const qsizetype n = secretAt(data, at)) {
            text += mask();
            at += n;
            continue;
        }
        if (holdTail && secretCouldStart(data, at))
            break;
        // A pair is shown as its character only when no secret begins inside it.
        const QString pair = cp936Pair(data, at);
        if (!pair.isEmpty() && !secretAt(data, at + 1) && !(holdTail && secretCouldStart(data, at + 1))) {
            text += pair;
            at += 2;
            continue;
        }
        text += asciiByte(uchar(data.at(at)));
        ++at;
    }
    if (consumed)
        *consumed = at;
    return text;
}

QString RedactedText::render(const QByteArray& bytes) const
{
    return renderFrom(bytes, false, nullptr);
}

QString RedactedText::feed(const QByteArray& piece)
{
    const QByteArray data = m_held + piece;
    qsizetype consumed = 0;
    const QString text = renderFrom(data, true, &consumed);
    m_held = data.mid(consumed);
    return text;
}

QString RedactedText::flush()
{
    const bool held = !m_held.isEmpty();
    m_held.clear();
    return held ? mask() : QString();
}
