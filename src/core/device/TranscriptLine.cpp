// SPDX-License-Identifier: MIT
#include "TranscriptLine.h"

#include <QStringList>

#include <array>
#include <cctype>
#include <utility>

namespace {

// Writes a transcript line as one line of text and reads it back. saved() joins seven
// space-separated fields and the words, and parse() splits at the spaces and rebuilds the value.
// Both rely on timeFormat, noField and eventNames, so a change to one of these also decides
// whether files saved earlier can still be read. escaped() keeps spaces and line breaks out of the
// data field, without which the splitting would lose its place.
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
const QString noField = QStringLiteral("-");

// Searched by event when writing and by name when reading, so each name must be unique and free of
// spaces. A new event needs a row here and a larger count; without its row eventName() gives an
// empty text and parse() refuses the saved line.
constexpr std::array<std::pair<TranscriptLine::Event, const char*>, 13> eventNames{{
    {TranscriptLine::Event::Open, "open"},
    {TranscriptLine::Event::Close, "close"},
    {TranscriptLine::Event::Connect, "connect"},
    {TranscriptLine::Event::Disconnect, "disconnect"},
    {TranscriptLine::Event::Login, "login"},
    {TranscriptLine::Event::Note, "note"},
    {TranscriptLine::Event::Fault, "fault"},
    {TranscriptLine::Event::Start, "start"},
    {TranscriptLine::Event::Sent, "tx"},
    {TranscriptLine::Event::Received, "rx"},
    {TranscriptLine::Event::FellBack, "fallback"},
    {TranscriptLine::Event::Stop, "stop"},
    {TranscriptLine::Event::End, "end"},
}};

QString orNone(const QString& text)
{
    return text.isEmpty() ? noField : text;
}

} // namespace

QString TranscriptLine::eventName(Event event)
{
    for (const auto& [e, name] : eventNames) {
        if (e == event)
            return QString::fromLatin1(name);
    }
    return QString();
}

QString TranscriptLine::escaped(const QByteArray& bytes)
{
    // A lone "-" would read as no data.
    if (bytes == "-")
        return QStringLiteral("\\x2D");
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xB4 would be negative and compare and print
        // wrongly; as uchar it becomes \xB4. A space fails the test below and becomes \x20, and
        // byte 7 becomes \x07, padded because unescaped() takes exactly two digits.
        const auto byte = uchar(c);
        if (byte == '\r')
            text += QLatin1String("\\r");
        else if (byte == '\n')
            text += QLatin1String("\\n");
        else if (byte == '\\')
            text += QLatin1String("\\\\");
        else if (byte > ' ' && byte < 0x7f)
            text += QLatin1Char(char(byte));
        else
            text += QLatin1String("\\x") + QString::number(byte, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return text;
}

QByteArray TranscriptLine::unescaped(const QString& field)
{
    // Compared before any decoding, so an escaped \x2D still comes back as a real dash byte.
    if (field == noField)
        return QByteArray();
    const QByteArray text = field.toLatin1();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text.at(i) != '\\' || i + 1 >= text.size()) {
            bytes.append(text.at(i));
            continue;
        }
        const char n = text.at(++i);
        const QByteArray hex = text.mid(i + 1, 2);
        if (n == 'r') {
            bytes.append('\r');
        } else if (n == 'n') {
            // The digits are checked first because fromHex() skips characters that are not
            // hexadecimal instead of failing.
            bytes.append('\n');
        } else if (n == 'x' && hex.size() == 2 && std::isxdigit(uchar(hex.at(0))) && std::isxdigit(uchar(hex.at(1)))) {
            bytes.append(QByteArray::fromHex(hex));
            // i stands on the "x"; two more steps reach the last digit, and the loop's own step
            // moves past it.
            i += 2;
        } else {
            // Gives the single backslash for a doubled one. Unknown or cut-off escapes just lose
            // their backslash: \q gives q and \x4 gives x4.
            bytes.append(n);
        }
    }
    return bytes;
}

QString TranscriptLine::shown() const
{
    return time.toString(timeFormat) + QLatin1Char(' ') + words;
}

QString TranscriptLine::saved() const
{
    const QString dataField = escaped(data);
    // step goes out unescaped, so it must not hold a space, which would shift the fields after it.
    // The words may hold spaces because they come last.
    return QStringList{time.toString(timeFormat),
                       connection == ConnectionKind::Serial ? QStringLiteral("serial") : QStringLiteral("relay"),
                       orNone(step),
                       attempt > 0 ? QString::number(attempt) : noField,
                       eventName(event),
                       orNone(dataField),
                       words}
        .join(QLatin1Char(' '));
}

bool TranscriptLine::parse(const QString& saved, TranscriptLine* line)
{
    // The time holds a space: date and time are the first two of the seven fields before the words.
    const QStringList parts = saved.split(QLatin1Char(' '));
    // Empty words still pass: the saved line then ends in a space, and split() gives an empty
    // eighth part.
    if (parts.size() < 8)
        return false;
    // Filled apart from the caller's line, which therefore stays unchanged whenever this returns
    // false.
    TranscriptLine l;
    l.time = QDateTime::fromString(parts.at(0) + QLatin1Char(' ') + parts.at(1), timeFormat);
    if (!l.time.isValid())
        return false;
    if (parts.at(2) == QLatin1String("serial"))
        l.connection = ConnectionKind::Serial;
    else if (parts.at(2) == QLatin1String("relay"))
        l.connection = ConnectionKind::Relay;
    else
        return false;
    l.step = parts.at(3) == noField ? QString() : parts.at(3);
    bool ok = true;
    l.attempt = parts.at(4) == noField ? 0 : parts.at(4).toInt(&ok);
    if (!ok)
        return false;
    bool known = false;
    for (const auto& [e, name] : eventNames) {
        if (parts.at(5) == QLatin1String(name)) {
            l.event = e;
            known = true;
        }
    }
    if (!known)
        return false;
    l.data = unescaped(parts.at(6));
    // split() kept the empty parts, so joining restores runs of several spaces in the words
    // exactly.
    l.words = parts.mid(7).join(QLatin1Char(' '));
    *line = l;
    return true;
}
