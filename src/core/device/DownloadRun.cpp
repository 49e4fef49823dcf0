// SPDX-License-Identifier: MIT
#include "DownloadRun.h"

// Walks a plan one command at a time. sendCurrent() hands the command at m_index to the exchange;
// onExchangeFinished() advances the index on success and comes back to sendCurrent(), directly in
// classic pacing or through the m_gap timer in fast pacing. m_index therefore counts the confirmed
// commands and also points at the one in flight. Normal endings go through finish(), while
// abandon() stops both the exchange and the timer and reports nothing.
DownloadRun::DownloadRun(DeviceConnection& connection, const ExchangeTiming& timing, QObject* parent)
    : QObject(parent), m_connection(connection.kind()), m_exchange(connection, timing), m_gap([this] { sendCurrent(); })
{
    connect(&m_exchange, &CommandExchange::finished, this, &DownloadRun::onExchangeFinished);
    connect(&m_exchange, &CommandExchange::fellBack, this, [this] {
        m_pacing = Pacing::Classic;
        emit fellBack(m_index);
    });
}

void DownloadRun::connectNotify(const QMetaMethod& signal)
{
    m_positionListeners.connected(signal);
}

void DownloadRun::start(const DownloadPlan& plan, const DownloadPacing& pacing)
{
    m_plan = plan;
    m_pacing = pacing.fast ? Pacing::Fast : Pacing::Classic;
    m_gapMs = pacing.gapMs;
    m_index = 0;
    m_shown = plan.initialPosition;
    m_stopRequested = false;
    // Started from the event loop, so that whoever started the run hears every signal of it.
    m_gap.start(0);
}

void DownloadRun::requestStop()
{
    // sendCurrent() reads this flag before it sends, so restarting the gap with 0 ms below brings
    // that check forward instead of waiting out the rest of gapMs.
    m_stopRequested = true;
    if (m_exchange.running())
        m_exchange.stopAfterAttempt();
    else if (m_gap.isActive())
        m_gap.start(0); // between two commands: stop now
}

void DownloadRun::abandon()
{
    m_exchange.abandon();
    m_gap.stop();
}

void DownloadRun::show(int at)
{
    // m_shown starts at the plan's initial position, so neighbouring commands that share a
    // position cause one signal: from 0, the positions 10, 10, 11 emit 10 and 11.
    if (at == m_shown)
        return;
    m_shown = at;
    if (m_positionListeners.any())
        emit position(at);
}

void DownloadRun::sendCurrent()
{
    if (m_stopRequested) {
        finish(ResultCode::Cancelled);
        return;
    }
    // An empty plan also ends here, as Ok with 0 of 0 confirmed.
    if (m_index >= m_plan.commands.size()) {
        finish(ResultCode::Ok);
        return;
    }
    const PlannedCommand& command = m_plan.commands.at(m_index);
    show(command.positionBefore);
    // Made once: every command of every unit waits for the same two markers.
    static const QByteArray success = QByteArrayLiteral("OK");
    static const QByteArray failure = QByteArrayLiteral("ERROR");
    m_exchange.start(command.text, success, failure, m_pacing);
}

void DownloadRun::onExchangeFinished(const ActionResult& exchange)
{
    if (!exchange.succeeded()) {
        finish(exchange.code, &exchange);
        return;
    }
    // Read before the increment: the position belongs to the command just confirmed.
    show(m_plan.commands.at(m_index).position);
    ++m_index;
    if (m_index >= m_plan.commands.size() || m_stopRequested)
        sendCurrent();
    else if (m_pacing == Pacing::Fast)
        m_gap.start(m_gapMs);
    else
        sendCurrent(); // classic: the next command goes out at once, as it always has
}

void DownloadRun::finish(ResultCode code, const ActionResult* last)
{
    m_gap.stop();
    ActionResult result;
    if (last)
        result = *last;
    result.action = ActionResult::Action::Download;
    result.code = code;
    result.connection = m_connection;
    result.confirmed = m_index;
    result.total = int(m_plan.commands.size());
    // A failed command never advanced m_index, so when the third one is refused both confirmed and
    // failedIndex are 2. A cancelled exchange keeps its result but names no failed command.
    if (last && code != ResultCode::Cancelled) {
        result.failedIndex = m_index;
        result.failedCommand = m_plan.commands.at(m_index).description;
    }
    emit finished(result);
}
