// SPDX-License-Identifier: MIT
#include "OneShotQuery.h"

#include "CommandExchange.h"

OneShotQuery::OneShotQuery(DeviceConnection& connection, const ExchangeTiming& timing, QObject* parent)
    : QObject(parent), m_connection(connection), m_timing(timing), m_wait([this] { onExpired(); })
{
}

// Looks at the last complete line only: "\r\nOK\r\n" loses its final two bytes and leaves "OK"
// after the last line feed, while "BOOK\r\n" does not match. Without a line feed in the body, the
// whole body is compared.
bool OneShotQuery::isFinalAnswer(const QByteArray& answer)
{
    if (!answer.endsWith("\r\n"))
        return false;
    const QByteArray body = answer.chopped(2);
    const QByteArray last = body.mid(body.lastIndexOf('\n') + 1);
    return last == "OK" || last == "ERROR";
}

void OneShotQuery::start(const QByteArray& command, Pacing pacing)
{
    // From the first query on: a download's every answer would otherwise come here too, to be ignored.
    connect(&m_connection, &DeviceConnection::inputArrived, this, &OneShotQuery::onInput, Qt::UniqueConnection);
    m_pacing = pacing;
    m_command = command;
    m_arrived.clear();
    m_connection.takeFault();
    if (ExchangeTiming::discardsInput(m_connection.kind()))
        m_connection.discardInput();
    m_connection.sendCommand(command);
    emit sent(command);
    m_wait.start(m_timing.oneShotMs(m_connection.kind()));
}

// The running timer is what marks a query as open: once it stops, onInput() ignores further bytes
// and finished() is not emitted.
void OneShotQuery::abandon()
{
    m_wait.stop();
}

void OneShotQuery::onInput()
{
    if (m_pacing != Pacing::Fast || !m_wait.isActive())
        return;
    readArrived();
    QByteArray answer;
    appendPollChunk(answer, m_arrived.constData(), m_arrived.size());
    if (isFinalAnswer(answer))
        finish();
}

void OneShotQuery::readArrived()
{
    char buffer[ExchangeTiming::oneShotBytes];
    const qint64 n = m_connection.readAvailable(buffer, ExchangeTiming::oneShotBytes - m_arrived.size());
    if (n > 0) {
        m_arrived.append(buffer, n);
        emit received(QByteArray(buffer, n));
    }
}

void OneShotQuery::onExpired()
{
    if (const LinkFailure fault = m_connection.takeFault(); fault.happened()) {
        ActionResult failed = result();
        failed.code = ResultCode::LinkLost;
        failed.link = fault;
        emit finished(failed);
        return;
    }
    readArrived();
    finish();
}

ActionResult OneShotQuery::result() const
{
    ActionResult r;
    r.action = ActionResult::Action::Query;
    r.connection = m_connection.kind();
    r.command = m_command;
    r.attempts = 1;
    return r;
}

void OneShotQuery::finish()
{
    m_wait.stop();
    ActionResult done = result();
    // Leading NULs are skipped as in the polls, or a NUL-led answer would show as nothing.
    appendPollChunk(done.answer, m_arrived.constData(), m_arrived.size());
    emit finished(done);
}
