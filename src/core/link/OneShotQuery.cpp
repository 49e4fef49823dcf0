#include "OneShotQuery.h"

#include "CommandExchange.h"

OneShotQuery::OneShotQuery(DeviceRoad& road, const ExchangeTiming& timing, QObject* parent)
    : QObject(parent), m_road(road), m_timing(timing)
{
    connect(&m_wait, &WaitTimer::expired, this, &OneShotQuery::onExpired);
}

void OneShotQuery::start(const QByteArray& command)
{
    m_road.takeFault();
    if (ExchangeTiming::discardsInput(m_road.kind()))
        m_road.discardInput();
    m_road.sendCommand(command);
    emit sent(command);
    m_wait.start(m_timing.oneShotMs(m_road.kind()));
}

void OneShotQuery::abandon()
{
    m_wait.stop();
}

void OneShotQuery::onExpired()
{
    const QString fault = m_road.takeFault();
    if (!fault.isEmpty()) {
        emit finished(QByteArray(), fault);
        return;
    }
    char buffer[ExchangeTiming::oneShotBytes];
    const qint64 n = m_road.readAvailable(buffer, ExchangeTiming::oneShotBytes);
    if (n > 0)
        emit received(QByteArray(buffer, n));
    // Leading NULs are skipped as in the polls, or a NUL-led answer would show as nothing.
    QByteArray answer;
    appendPollChunk(answer, buffer, n);
    emit finished(answer, QString());
}
