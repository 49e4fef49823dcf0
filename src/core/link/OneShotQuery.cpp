// SPDX-License-Identifier: MIT
#include "OneShotQuery.h"

#include "CommandExchange.h"

OneShotQuery::OneShotQuery(DeviceRoad& road, const ExchangeTiming& timing, QObject* parent)
    : QObject(parent), m_road(road), m_timing(timing), m_wait([this] { onExpired(); })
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
    connect(&m_road, &DeviceRoad::inputArrived, this, &OneShotQuery::onInput, Qt::UniqueConnection);
    m_pacing = pacing;
    m_taken.clear();
    // Drops a fault from before this query, so that onExpired() reports only one that came during
    // it.
    m_road.takeFault();
    if (ExchangeTiming::discardsInput(m_road.kind()))
        m_road.discardInput();
    m_road.sendCommand(command);
    emit sent(command);
    m_wait.start(m_timing.oneShotMs(m_road.kind()));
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
    take();
    // Tested over everything taken so far, since "OK\r\n" may arrive split over several reads.
    QByteArray answer;
    appendPollChunk(answer, m_taken.constData(), m_taken.size());
    if (isFinalAnswer(answer))
        finish();
}

void OneShotQuery::take()
{
    char buffer[ExchangeTiming::oneShotBytes];
    // The limit holds for the whole query: after 300 bytes, at most 700 more are taken.
    const qint64 n = m_road.readAvailable(buffer, ExchangeTiming::oneShotBytes - m_taken.size());
    if (n > 0) {
        m_taken.append(buffer, n);
        emit received(QByteArray(buffer, n));
    }
}

void OneShotQuery::onExpired()
{
    const QString fault = m_road.takeFault();
    if (!fault.isEmpty()) {
        emit finished(QByteArray(), fault);
        return;
    }
    // In classic pacing this is the query's only read; in fast pacing it picks up what is left.
    take();
    finish();
}

void OneShotQuery::finish()
{
    // Stopped before finished() is emitted, so a listener that starts the next query keeps its new
    // wait.
    m_wait.stop();
    // Leading NULs are skipped as in the polls, or a NUL-led answer would show as nothing.
    QByteArray answer;
    appendPollChunk(answer, m_taken.constData(), m_taken.size());
    emit finished(answer, QString());
}
