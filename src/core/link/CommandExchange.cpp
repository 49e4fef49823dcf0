// SPDX-License-Identifier: MIT
#include "CommandExchange.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translation catalogue.
struct CommandExchangeText
{
    Q_DECLARE_TR_FUNCTIONS(CommandExchange)
};

} // namespace

bool requireReadyConnection(const DeviceConnection& connection, QString* message)
{
    if (connection.ready())
        return true;
    if (message)
        *message = connection.kind() == ConnectionKind::Serial ? CommandExchangeText::tr("请先打开串口！")
                                                               : CommandExchangeText::tr("请先连接中继服务器！");
    return false;
}

void appendPollChunk(QByteArray& reply, const char* chunk, qint64 count)
{
    qint64 begin = 0;
    while (begin < count && chunk[begin] == '\0')
        ++begin;
    qint64 end = begin;
    while (end < count && chunk[end] != '\0')
        ++end;
    reply.append(chunk + begin, end - begin);
}

ReplyVerdict readPollChunk(QByteArray& reply, const char* chunk, qint64 count, const QByteArray& success,
                           const QByteArray& failure)
{
    if (count <= 0)
        return ReplyVerdict::Pending;
    appendPollChunk(reply, chunk, count);
    // Success is tested first: a reply holding both markers counts as confirmed.
    if (reply.contains(success))
        return ReplyVerdict::Confirmed;
    if (!failure.isEmpty() && reply.contains(failure))
        return ReplyVerdict::Refused;
    return ReplyVerdict::Pending;
}

CommandExchange::CommandExchange(DeviceConnection& connection, const ExchangeTiming& timing, QObject* parent)
    : QObject(parent), m_connection(connection), m_timing(timing), m_poll([this] { onPoll(); }),
      m_deadline([this] { onDeadline(); })
{
    connect(&m_connection, &DeviceConnection::inputArrived, this, &CommandExchange::onInput);
    connect(&m_connection, &DeviceConnection::faulted, this, &CommandExchange::onConnectionFault);
    // What arrived before the connection closed still counts; onInput() then ends the command as gone.
    connect(&m_connection, &DeviceConnection::readyChanged, this, &CommandExchange::onInput);
}

void CommandExchange::connectNotify(const QMetaMethod& signal)
{
    m_sentListeners.connected(signal);
    m_receivedListeners.connected(signal);
}

void CommandExchange::start(const QByteArray& command, const QByteArray& success, const QByteArray& failure,
                            Pacing pacing)
{
    m_command = command;
    m_success = success;
    m_failure = failure;
    m_pacing = pacing;
    m_attempt = 0;
    m_running = true;
    m_stopAfterAttempt = false;
    m_connection.takeFault(); // a failure before this command was reported when it happened
    startAttempt();
}

void CommandExchange::stopAfterAttempt()
{
    m_stopAfterAttempt = true;
}

void CommandExchange::abandon()
{
    m_running = false;
    m_inAttempt = false;
    m_poll.stop();
    m_deadline.stop();
}

void CommandExchange::startAttempt()
{
    ++m_attempt;
    if (ExchangeTiming::discardsInput(m_connection.kind()))
        m_connection.discardInput();
    m_reply.truncate(0); // keeps the buffer for the next answer, unless a result still holds it
    m_refused = false;
    m_polls = 0;
    m_read = 0;
    m_inAttempt = true;
    m_connection.sendCommand(m_command);
    if (m_sentListeners.any())
        emit sent(m_command, m_attempt);
    if (m_pacing == Pacing::Classic) {
        m_poll.start(m_timing.pollMs(m_connection.kind()));
        return;
    }
    m_attemptClock.start();
    if (!m_deadline.isActive())
        m_deadline.start(m_timing.attemptMs(m_connection.kind()));
    // Bytes already waiting (a late answer on the relay connection), or a connection gone, are looked at as a poll
    // would, from the event loop; bytes arriving later are signalled by the connection.
    if (m_connection.hasInput() || !m_connection.ready())
        QMetaObject::invokeMethod(this, &CommandExchange::onInput, Qt::QueuedConnection);
}

void CommandExchange::onDeadline()
{
    if (!inFastAttempt())
        return; // set for an attempt that has ended since
    const qint64 left = m_timing.attemptMs(m_connection.kind()) - m_attemptClock.elapsed();
    if (left > 0)
        m_deadline.start(int(left)); // set for an earlier attempt: this one has time left
    else
        endAttempt();
}

// Classic: one read of at most 100 bytes per poll, the next poll a full wait later.
void CommandExchange::onPoll()
{
    if (const LinkFailure fault = m_connection.takeFault(); fault.happened()) {
        finish(ResultCode::LinkLost, fault);
        return;
    }
    char chunk[ExchangeTiming::chunkBytes + 1];
    if (readChunk(chunk, m_connection.readAvailable(chunk, ExchangeTiming::chunkBytes)))
        return;
    // Nothing more can arrive once the port is closed or the relay hung up.
    if (!m_connection.ready()) {
        finish(ResultCode::LinkLost);
        return;
    }
    if (++m_polls < ExchangeTiming::polls)
        m_poll.start(m_timing.pollMs(m_connection.kind()));
    else
        endAttempt();
}

// Fast: everything that has arrived, in chunks, up to what the attempt's polls could have read.
void CommandExchange::onInput()
{
    if (!inFastAttempt())
        return;
    if (const LinkFailure fault = m_connection.takeFault(); fault.happened()) {
        finish(ResultCode::LinkLost, fault);
        return;
    }
    constexpr qint64 attemptBytes = qint64(ExchangeTiming::polls) * ExchangeTiming::chunkBytes;
    char chunk[ExchangeTiming::chunkBytes + 1];
    for (;;) {
        if (m_read >= attemptBytes) {
            endAttempt(); // as much as ten polls read, without the marker
            return;
        }
        const qint64 n =
            m_connection.readAvailable(chunk, qMin<qint64>(ExchangeTiming::chunkBytes, attemptBytes - m_read));
        if (n <= 0)
            break;
        m_read += n;
        if (readChunk(chunk, n))
            return;
    }
    if (!m_connection.ready())
        finish(ResultCode::LinkLost);
}

bool CommandExchange::readChunk(const char* chunk, qint64 count)
{
    if (count > 0 && m_receivedListeners.any())
        emit received(QByteArray(chunk, count), m_attempt);
    switch (readPollChunk(m_reply, chunk, count, m_success, m_failure)) {
    case ReplyVerdict::Confirmed:
        finish(ResultCode::Ok);
        return true;
    case ReplyVerdict::Refused:
        m_refused = true;
        endAttempt();
        return true;
    case ReplyVerdict::Pending:
        break;
    }
    return false;
}

void CommandExchange::onConnectionFault()
{
    // Classic pacing finds the fault at its next poll, as it always has.
    if (inFastAttempt())
        finish(ResultCode::LinkLost, m_connection.takeFault());
}

void CommandExchange::endAttempt()
{
    m_poll.stop();
    m_deadline.stop();
    m_inAttempt = false;
    if (m_pacing == Pacing::Fast) {
        m_pacing = Pacing::Classic;
        emit fellBack(m_attempt);
        if (!m_running)
            return;
    }
    if (m_stopAfterAttempt) {
        finish(ResultCode::Cancelled);
        return;
    }
    if (m_attempt >= ExchangeTiming::attempts) {
        finish(unconfirmed());
        return;
    }
    startAttempt();
}

ResultCode CommandExchange::unconfirmed() const
{
    // The unit refuses with "ERROR": a command whose attempts do not stop at it (configuration mode) counts it
    // as a refusal all the same.
    static const QByteArray unitRefusal = QByteArrayLiteral("ERROR");
    if (m_refused || (m_failure.isEmpty() && m_reply.contains(unitRefusal)))
        return ResultCode::ErrorAnswer;
    return m_reply.isEmpty() ? ResultCode::NoAnswer : ResultCode::UnexpectedAnswer;
}

void CommandExchange::finish(ResultCode code, const LinkFailure& link)
{
    m_running = false;
    m_inAttempt = false;
    m_poll.stop(); // the deadline stays: the next command's attempt moves it on, an idle exchange ignores it
    ActionResult result;
    result.code = code;
    result.connection = m_connection.kind();
    result.link = link;
    result.answer = m_reply;
    result.attempts = m_attempt;
    // Last: a listener may start the next command on this object.
    emit finished(result);
}
