// SPDX-License-Identifier: MIT
#include "SimUnit.h"

#include "project/Cp936.h"

#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {

// Plays the unit's side of the AT command dialogue. feed() cuts the byte stream into commands,
// handle() logs and counts each one and applies the configured faults in a fixed order, and
// answers leave through reply() and sendPiece() as send() signals. Counters and the previous
// command live in the caller's SimRecord, so they carry on when a new SimUnit is made for a later
// connection. Once m_hungUp is set, no further command is handled and delayed pieces are dropped.
constexpr qsizetype MaxPending = 64 * 1024; // a line end that never comes must not grow memory forever

QByteArray gbk(const QString& text)
{
    QByteArray bytes;
    Cp936::encode(text, &bytes);
    return bytes;
}

} // namespace

SimUnit::SimUnit(const SimOptions& options, SimRecord& record, QObject* parent)
    : QObject(parent), m_options(options), m_record(record)
{
}

QByteArray SimUnit::answerFor(const QByteArray& command, int rssi) const
{
    if (command == "+++++\n")
        return "4G DTU Enter Config Mode OK\r\n";
    // The specific commands must be tested before the general "AT+" case, which would answer them
    // with a bare OK.
    if (command.startsWith("AT+MINFO")) {
        const QString info = m_options.info.isEmpty()
                                 ? QStringLiteral("型号：4G DTU，固件：V2.2.0，IMEI：861234567890123")
                                 : m_options.info;
        return "\r\n+MINFO: " + gbk(info) + "\r\n\r\nOK\r\n";
    }
    if (command.startsWith("AT+CSQ?"))
        return "\r\n+CSQ: " + QByteArray::number(rssi) + ",99\r\n\r\nOK\r\n";
    if (command.startsWith("AT+"))
        return "\r\nOK\r\n";
    return "\r\nERROR\r\n";
}

void SimUnit::feed(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    // Tested on every round because handle() may hang up; commands left in the buffer then go
    // unanswered.
    while (!m_hungUp) {
        qsizetype end = -1;
        // This marker ends in a lone line feed, so a search for CR LF would glue it to the next
        // command. "+++++\nAT+CSQ?\r\n" yields a command of 6 bytes, then one of 9.
        if (m_buffer.startsWith("+++++\n"))
            end = 6;
        else if (const qsizetype crlf = m_buffer.indexOf("\r\n"); crlf >= 0)
            end = crlf + 2;
        if (end < 0)
            break;
        const QByteArray command = m_buffer.left(end);
        m_buffer.remove(0, end);
        handle(command);
    }
    if (m_buffer.size() > MaxPending)
        m_buffer.clear();
}

void SimUnit::handle(const QByteArray& command)
{
    if (m_record.log.isOpen()) {
        m_record.log.write(command);
        m_record.log.flush();
    }
    // Only a command equal to the one just before is a repeat. A, A, B moves commandNumber by two,
    // but received by three.
    const bool repeat = command == m_record.previous;
    m_record.previous = command;
    if (!repeat)
        ++m_record.commandNumber;
    if (m_options.exitAfter >= 0 && m_record.received >= m_options.exitAfter)
        std::_Exit(0); // no clean-up: the pseudo-terminal or the socket vanishes as with a unit unplugged
    // Tested before received is raised: with a limit of 2, two commands pass and the third hangs
    // up.
    if (m_options.hangupAfter >= 0 && m_record.received >= m_options.hangupAfter) {
        m_hungUp = true;
        emit hangUp();
        return;
    }
    if (m_options.resetAfter >= 0 && m_record.received >= m_options.resetAfter) {
        m_hungUp = true;
        emit reset();
        return;
    }
    ++m_record.received;
    // Here received already includes this command, hence the strict comparison: with a limit of 2
    // the second is still answered.
    if (m_options.silent || (m_options.silentAfter >= 0 && m_record.received > m_options.silentAfter))
        return;
    if (!repeat && m_record.commandNumber == m_options.ignoreOnce)
        return;
    if (m_options.floodBytes > 0) {
        // Bytes that are never a marker nor a NUL: "OK" and "ERROR" need capitals, which never come.
        static const QByteArray pattern = "garbage\x01\x7f\xa5\xfe~ ";
        // The pattern has 13 bytes, so a flood of 20 takes two copies, cut from 26 to 20. It is
        // sent at once, without delay or split.
        emit send(pattern.repeated(m_options.floodBytes / pattern.size() + 1).left(m_options.floodBytes));
        return;
    }
    if (m_options.nulOnly) {
        emit send(QByteArray(64, '\0'));
        return;
    }
    if (!m_options.answerBytes.isEmpty()) {
        reply(m_options.answerBytes);
        return;
    }
    // nextRssi() runs only when a signal query gets a real answer, so other commands do not move
    // the walk.
    const QByteArray answer = m_record.commandNumber == m_options.errorOn ? QByteArray("\r\nERROR\r\n")
                              : command.startsWith("AT+CSQ?")             ? answerFor(command, nextRssi())
                                                                          : answerFor(command);
    reply(m_options.echo ? command + answer : answer);
}

int SimUnit::nextRssi()
{
    if (!m_options.csqWalk || m_options.csq == 99)
        return m_options.csq;
    // A walk of up to three steps either way, kept inside 0..31, so that successive readings move visibly.
    const int from = m_record.csq < 0 ? m_options.csq : m_record.csq;
    // The upper bound is exclusive, so steps run from -3 to 3. From 30, a step of 3 gives 33 and
    // is clamped to 31.
    const int step = QRandomGenerator::global()->bounded(-3, 4);
    m_record.csq = std::clamp(from + step, 0, 31);
    return m_record.csq;
}

void SimUnit::reply(const QByteArray& answer)
{
    if (!m_options.split) {
        sendPiece(answer, m_options.slowMs);
        return;
    }
    // Split inside the last "OK" when there is one, so the marker is complete only with the second piece.
    const qsizetype ok = answer.lastIndexOf("OK");
    // For "\r\nOK\r\n" the cut is at 3, giving "\r\nO" and "K\r\n".
    const qsizetype cut = ok >= 0 ? ok + 1 : answer.size() / 2;
    sendPiece(answer.left(cut), m_options.slowMs);
    // Both delays count from now, so the second includes slowMs to keep the gap at splitGapMs.
    sendPiece(answer.mid(cut), m_options.slowMs + m_options.splitGapMs);
}

void SimUnit::sendPiece(const QByteArray& piece, int delayMs)
{
    const QByteArray bytes = m_options.nulLead ? QByteArray(3, '\0') + piece : piece;
    if (delayMs <= 0) {
        emit send(bytes);
        return;
    }
    // With this as context the timer is dropped if the unit is destroyed first.
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, bytes] {
        if (!m_hungUp)
            emit send(bytes);
    });
}
