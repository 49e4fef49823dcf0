// SPDX-License-Identifier: MIT
#include "RtuMaster.h"

#include "link/DeviceConnection.h"

#include <cmath>

namespace {

// A bad reply is closed once the line has been quiet this long behind it, at least: a pseudo-terminal or a
// USB adapter hands bytes over in bursts, so a silence of a few characters alone would cut a reply apart.
constexpr int DrainQuietMs = 20;

} // namespace

RtuMaster::RtuMaster(DeviceConnection& connection, QObject* parent)
    : QObject(parent), m_connection(connection), m_timing(RtuTiming::forLine(LineSettings())),
      m_step([this] { onStep(); }), m_deadline([this] { onDeadline(); })
{
    m_clock.start();
    connect(&m_connection, &DeviceConnection::inputArrived, this, &RtuMaster::onInput);
    connect(&m_connection, &DeviceConnection::faulted, this, &RtuMaster::onFault);
}

void RtuMaster::setLine(const LineSettings& line)
{
    m_timing = RtuTiming::forLine(line);
}

bool RtuMaster::send(const ModbusRequest& request, int waitMs)
{
    if (m_state != State::Idle)
        return false;
    m_request = request;
    m_waitMs = waitMs;
    m_received.clear();
    m_verdict = ModbusReply{};
    if (!m_connection.ready()) {
        // Reported from the event loop like every other end, never from inside send().
        m_portFailure = m_connection.takeFault();
        m_state = State::Refused;
        m_step.start(0);
        return true;
    }
    m_connection.discardInput();
    m_state = State::Quieting;
    // A line that never goes quiet (noise) holds the request back for one wait at most.
    m_deadline.start(m_waitMs);
    const double quietUs = double(m_clock.nsecsElapsed() - m_quietFromNs) / 1000.0;
    if (quietUs >= m_timing.silenceUs) {
        transmit();
    } else {
        m_step.start(int(std::ceil((m_timing.silenceUs - quietUs) / 1000.0)));
    }
    return true;
}

void RtuMaster::cancel()
{
    m_step.stop();
    m_deadline.stop();
    m_state = State::Idle;
}

void RtuMaster::transmit()
{
    m_step.stop();
    // Whatever arrived during the silence belongs to no request.
    m_connection.discardInput();
    const QByteArray frame = m_request.frame();
    m_connection.sendCommand(frame);
    m_sentNs = m_clock.nsecsElapsed();
    // The line is busy until the frame has gone out.
    markActivity(m_timing.transmitUs(frame.size()));
    m_state = State::Waiting;
    m_deadline.start(m_waitMs);
}

void RtuMaster::markActivity(double extraUs)
{
    m_quietFromNs = m_clock.nsecsElapsed() + qint64(extraUs * 1000.0);
}

void RtuMaster::onInput()
{
    char buffer[512];
    qint64 n = 0;
    bool any = false;
    while ((n = m_connection.readAvailable(buffer, sizeof buffer)) > 0) {
        any = true;
        if (m_state == State::Waiting || m_state == State::Draining)
            m_received.append(buffer, n);
    }
    if (!any)
        return;
    markActivity();
    m_lastByteNs = m_clock.nsecsElapsed();
    // The line is not quiet yet: the request waits for a whole silence after these bytes.
    if (m_state == State::Quieting) {
        m_step.start(m_timing.silenceMs());
        return;
    }
    if (m_state == State::Draining) {
        m_step.start(qMax(DrainQuietMs, m_timing.silenceMs()));
        return;
    }
    if (m_state != State::Waiting)
        return;
    m_verdict = ModbusReply::check(m_request, m_received);
    if (m_verdict.kind == ModbusReply::Kind::Incomplete)
        return;
    if (m_verdict.kind == ModbusReply::Kind::Bad) {
        m_state = State::Draining;
        m_step.start(qMax(DrainQuietMs, m_timing.silenceMs()));
        return;
    }
    finish(RtuOutcome::Kind::Reply, m_verdict);
}

void RtuMaster::onFault(const LinkFailure& failure)
{
    if (m_state == State::Idle)
        return;
    finish(RtuOutcome::Kind::PortLost, ModbusReply{}, failure);
}

void RtuMaster::onStep()
{
    switch (m_state) {
    case State::Quieting:
        transmit();
        return;
    case State::Draining:
        finish(RtuOutcome::Kind::Reply, m_verdict);
        return;
    case State::Refused:
        finish(RtuOutcome::Kind::PortLost, ModbusReply{}, m_portFailure);
        return;
    case State::Idle:
    case State::Waiting:
        return;
    }
}

void RtuMaster::onDeadline()
{
    if (m_state == State::Quieting) {
        transmit();
        return;
    }
    if (m_state != State::Waiting && m_state != State::Draining)
        return;
    finish(m_received.isEmpty() ? RtuOutcome::Kind::NoAnswer : RtuOutcome::Kind::Reply,
           m_state == State::Draining ? m_verdict : ModbusReply::checkFinal(m_request, m_received));
}

void RtuMaster::finish(RtuOutcome::Kind kind, const ModbusReply& reply, const LinkFailure& link)
{
    RtuOutcome outcome;
    outcome.kind = kind;
    outcome.reply = reply;
    outcome.link = link;
    m_step.stop();
    m_deadline.stop();
    m_state = State::Idle;
    outcome.received = m_received;
    if (!m_received.isEmpty() && outcome.kind == RtuOutcome::Kind::Reply)
        outcome.replyMs = double(m_lastByteNs - m_sentNs) / 1e6;
    emit finished(outcome);
}
