// SPDX-License-Identifier: MIT
#include "LineDetection.h"

#include "PlcLine.h"
#include "PlcReadPlan.h"
#include "PlcWords.h"

#include <algorithm>

namespace {

// Between two probes: the PLC may still be reading in the garbage a wrong setting made of the last one.
constexpr int ProbeGapMs = 20;

} // namespace

// Steps through the line settings on one port and collects the stations that answer at each.
// start() opens the first setting; from there the gap timer runs probeNext(), which sends one
// probe, and the master's finished() runs onFinished(), which records the answer and starts the
// gap again. When the probes run out, probeNext() moves on through openNext(). m_running guards
// both handlers, since the master also reports requests it did not get from here. Each ending goes
// through end().
LineDetection::LineDetection(SerialConnection& connection, RtuMaster& master, QObject* parent)
    : QObject(parent), m_connection(connection), m_master(master), m_gap([this] { probeNext(); })
{
    connect(&m_master, &RtuMaster::finished, this, &LineDetection::onFinished);
}

QList<ModbusRequest> LineDetection::probes(const VariableTable& table, int station)
{
    QList<ModbusRequest> requests;
    QList<int> seen;
    for (int slot = 0; slot < table.variableCount(); ++slot) {
        const VariableRecord& r = table.slot(slot);
        if (seen.contains(r.station()) || (station >= 0 && r.station() != station))
            continue;
        const PlcRead read = PlcReadPlan::single(table, slot);
        // The station is not marked as seen yet, so a later variable with a usable read can still
        // stand for it.
        if (read.request.function == 0)
            continue;
        seen.append(r.station());
        requests.append(read.request);
    }
    if (station >= 0 && requests.isEmpty())
        requests.append(ModbusRequest::read(station, ModbusFunction::ReadHoldingRegisters, 0, 1));
    return requests;
}

int LineDetection::probeWaitMs(int replyWaitMs)
{
    return std::max(300, 3 * replyWaitMs);
}

bool LineDetection::start(const QString& portName, const QList<ModbusRequest>& probes, int waitMs, QString* refusal)
{
    if (m_running || m_master.busy()) {
        if (refusal)
            *refusal = PlcWords::passRunning();
        return false;
    }
    m_portName = portName;
    m_lines = PlcLine::detectionLines();
    m_probes = probes;
    m_waitMs = waitMs;
    // openNext() steps forward before it opens, so the first setting is index 0.
    m_line = -1;
    m_result = DetectionResult{};
    m_running = true;
    // If the port does not open, finished() is emitted inside this call, before start() returns
    // true.
    openNext();
    return true;
}

void LineDetection::stop()
{
    if (!m_running)
        return;
    // A cancelled request reports nothing, so end() has to be called here.
    m_master.cancel();
    m_result.stopped = true;
    end();
}

void LineDetection::openNext()
{
    ++m_line;
    if (m_line >= m_lines.size()) {
        end();
        return;
    }
    const LineSettings& line = m_lines.at(m_line);
    QString error;
    if (!m_connection.open(SerialLine::forPlc(m_portName, line), &error)) {
        m_result.portLost = error;
        end();
        return;
    }
    // Must come before the first probe, whose leading silence depends on the line's speed.
    m_master.setLine(line);
    m_result.tried = m_line + 1;
    m_probe = 0;
    m_gap.start(0);
}

void LineDetection::probeNext()
{
    if (!m_running)
        return;
    if (m_probe >= m_probes.size()) {
        emit progress(m_line + 1, int(m_lines.size()));
        openNext();
        return;
    }
    m_master.send(m_probes.at(m_probe), m_waitMs);
}

void LineDetection::onFinished(const RtuOutcome& outcome)
{
    if (!m_running)
        return;
    if (outcome.kind == RtuOutcome::Kind::PortLost) {
        m_result.portLost = PlcWords::portLost(outcome);
        end();
        return;
    }
    // A bad reply does not count: a wrong setting can turn an answer into garbage.
    const bool answered =
        outcome.kind == RtuOutcome::Kind::Reply &&
        (outcome.reply.kind == ModbusReply::Kind::Normal || outcome.reply.kind == ModbusReply::Kind::Exception);
    if (answered) {
        const LineSettings& line = m_lines.at(m_line);
        // Stations answering at the same setting share one entry, which is the last one.
        if (m_result.found.isEmpty() || !(m_result.found.last().line == line))
            m_result.found.append(DetectedLine{line, {}});
        m_result.found.last().stations.append(m_probes.at(m_probe).station);
    }
    ++m_probe;
    m_gap.start(ProbeGapMs);
}

void LineDetection::end()
{
    // Cleared before the signal, so a handler of finished() can start another detection.
    m_running = false;
    m_gap.stop();
    m_connection.close();
    emit finished(m_result);
}
