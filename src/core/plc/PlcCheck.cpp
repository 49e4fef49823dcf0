// SPDX-License-Identifier: MIT
#include "PlcCheck.h"

#include "PlcHints.h"
#include "PlcWords.h"

#include "protocol/LineCommandValues.h"

#include <cmath>

// Runs a queue of read steps through the master, one at a time, and turns each outcome into
// readings by slot. start() copies the table and fills m_steps; sendNext() sends the step at
// m_next, onFinished() moves past it and records it, and m_pace leads back to sendNext() after the
// command interval. The queue grows on the way: a refused block inserts single reads, and the end
// of the planned steps appends neighbour reads. Completion, stop and a lost port all go through
// end().
PlcCheck::PlcCheck(RtuMaster& master, QObject* parent)
    : QObject(parent), m_master(master), m_pace([this] { sendNext(); })
{
    connect(&m_master, &RtuMaster::finished, this, &PlcCheck::onFinished);
}

int PlcCheck::replyDeadlineMs(int replyWaitMs)
{
    return std::max(1000, 3 * replyWaitMs);
}

bool PlcCheck::start(const Project& project, bool blocks, QString* refusal)
{
    if (m_running || m_master.busy()) {
        if (refusal)
            *refusal = PlcWords::passRunning();
        return false;
    }
    // Checked before any member changes, so a refusal leaves the previous pass's result as it was.
    const QString unreadable = PlcReadPlan::unreadable(project.table);
    if (!unreadable.isEmpty()) {
        if (refusal)
            *refusal = unreadable;
        return false;
    }
    const LineCommandValues values = LineCommandValues::fromSettings(project.settings);
    m_table = project.table;
    m_replyWaitMs = values.replyWait;
    m_intervalMs = values.commandInterval;
    m_steps.clear();
    for (const PlcRead& read : blocks ? PlcReadPlan::blocks(m_table) : PlcReadPlan::oneByOne(m_table))
        m_steps.append(Step{read});
    m_next = 0;
    m_neighboursQueued = false;
    m_read = QList<bool>(m_table.variableCount(), false);
    m_result = PlcPassResult{};
    m_result.line = values.line;
    m_result.replyWaitMs = m_replyWaitMs;
    // One reading per slot, in slot order: recordValues() and the neighbour branch of record() use
    // the slot as index into this list.
    for (int slot = 0; slot < m_table.variableCount(); ++slot) {
        PlcReading reading;
        reading.slot = slot;
        m_result.readings.append(reading);
    }
    m_running = true;
    m_pace.start(0);
    return true;
}

void PlcCheck::stop()
{
    if (!m_running)
        return;
    // The master reports nothing for a cancelled request, so the dropped step never reaches
    // onFinished().
    m_master.cancel();
    m_pace.stop();
    m_result.stopped = true;
    end();
}

void PlcCheck::sendNext()
{
    if (!m_running)
        return;
    // Neighbours depend on the exceptions of the planned reads, so they are queued only now; the
    // same test below then sees whether any were added.
    if (m_next >= m_steps.size())
        queueNeighbours();
    if (m_next >= m_steps.size()) {
        // Needs an outcome for each slot, so a pass that was stopped or lost its port skips it.
        PlcHints::addStationHints(m_table, m_result);
        end();
        return;
    }
    ++m_result.requests;
    m_master.send(m_steps.at(m_next).read.request, replyDeadlineMs(m_replyWaitMs));
}

void PlcCheck::onFinished(const RtuOutcome& outcome)
{
    if (!m_running)
        return;
    // A copy, because record() may insert into m_steps. m_next already points behind this step,
    // which is where the inserted reads go.
    const Step step = m_steps.at(m_next++);
    if (outcome.kind == RtuOutcome::Kind::PortLost) {
        m_result.portLost = PlcWords::portLost(outcome);
        end();
        return;
    }
    record(step, outcome);
    // The total can rise between two signals: a single block of three that gets an exception
    // reports 1 of 4.
    emit progress(m_next, int(m_steps.size()));
    // The interval counts from the end of the reply or of its wait, not from the send.
    m_pace.start(m_intervalMs);
}

void PlcCheck::record(const Step& step, const RtuOutcome& outcome)
{
    const ModbusReply& reply = outcome.reply;
    // A neighbour read only adds a hint when it succeeds; the variable keeps the exception as its
    // status.
    if (step.neighbourOf >= 0) {
        if (outcome.kind == RtuOutcome::Kind::Reply && reply.kind == ModbusReply::Kind::Normal) {
            PlcHint hint = PlcHint::of(PlcHint::Kind::AddressOffByOne);
            hint.address = step.read.request.address;
            m_result.readings[step.neighbourOf].hints.append(hint);
        }
        return;
    }
    // A block's exception names no variable: each is read again on its own, right after.
    if (reply.kind == ModbusReply::Kind::Exception && step.read.variables.size() > 1) {
        QList<Step> singles;
        for (int slot : step.read.variables)
            singles.append(Step{PlcReadPlan::single(m_table, slot)});
        // Makes room first, then fills it: with m_next at 1 and three variables, the reads land at
        // 1 to 3 and later steps move back. A single read holds one variable, so it is not split
        // again.
        m_steps.insert(m_next, singles.size(), Step{});
        for (int i = 0; i < singles.size(); ++i)
            m_steps[m_next + i] = singles.at(i);
        return;
    }
    recordValues(step.read, outcome);
}

void PlcCheck::recordValues(const PlcRead& read, const RtuOutcome& outcome)
{
    const ModbusReply& reply = outcome.reply;
    const int replyMs = outcome.replyMs < 0 ? -1 : int(std::lround(outcome.replyMs));
    for (int slot : read.variables) {
        const VariableRecord& record = m_table.slot(slot);
        PlcReading& reading = m_result.readings[slot];
        reading.replyMs = replyMs;
        if (outcome.kind == RtuOutcome::Kind::NoAnswer) {
            reading.status = PlcStatus::NoAnswer;
        } else if (reply.kind == ModbusReply::Kind::Bad) {
            reading.status = PlcStatus::BadReply;
            reading.fault = reply.fault;
        } else if (reply.kind == ModbusReply::Kind::Exception) {
            reading.status = PlcStatus::Exception;
            reading.exceptionCode = reply.exceptionCode;
        } else {
            // The reply holds the whole block: read from address 100, a variable at 104 starts at
            // offset 4.
            const int offset = int(record.address()) - int(read.request.address);
            reading.raw = reply.values.mid(offset, PlcValue::registerCount(record));
            reading.decoded = PlcValue::decode(record, reading.raw);
            const bool badScaling = reading.decoded.scaling == PlcValue::Scaling::NotNumbers ||
                                    reading.decoded.scaling == PlcValue::Scaling::EqualInputs;
            // Slow wins over a bad scaling, whose hint is still added from the decoded value. A
            // reply of exactly the reply wait is not slow.
            reading.status = replyMs > m_replyWaitMs ? PlcStatus::Slow
                             : badScaling            ? PlcStatus::ScalingInvalid
                                                     : PlcStatus::Ok;
        }
        PlcHints::addReadingHints(record, m_replyWaitMs, reading);
        // Also set for a missing or bad reply: it marks that the slot has an outcome, not a value.
        m_read[slot] = true;
        emit readingReady(reading);
    }
}

void PlcCheck::queueNeighbours()
{
    // Without this flag the same readings would queue their neighbours each time the steps ran
    // out, and the pass would not end.
    if (m_neighboursQueued)
        return;
    m_neighboursQueued = true;
    for (const PlcReading& reading : m_result.readings) {
        for (const PlcRead& read : PlcHints::neighbourReads(m_table, reading))
            m_steps.append(Step{read, reading.slot});
    }
}

void PlcCheck::end()
{
    m_running = false;
    m_pace.stop();
    // Drops the slots without an outcome: with 0, 1 and 3 read, three readings remain, and an
    // index no longer equals its slot.
    if (!m_result.complete()) {
        QList<PlcReading> done;
        for (const PlcReading& r : m_result.readings) {
            if (m_read.value(r.slot))
                done.append(r);
        }
        m_result.readings = done;
    }
    emit finished(m_result);
}
