// SPDX-License-Identifier: MIT
#include "BatchRun.h"

#include "BatchReport.h"
#include "BatchUnitJob.h"
#include "CliDeviceRun.h"
#include "CliInterrupts.h"
#include "CliOutput.h"

#include "project/FileBytes.h"
#include "protocol/PlanFingerprint.h"

#include <QFileInfo>
#include <QTimer>

namespace {

BatchOutcome queuedOutcome(const FleetUnit& unit, const QString& fingerprint)
{
    BatchOutcome o;
    o.unit = unit.name;
    o.connection = unit.connectionName();
    o.address = unit.address();
    o.planned = int(unit.plan.commands.size());
    o.fingerprint = fingerprint;
    o.notes = unit.notes.join(QStringLiteral("; "));
    return o;
}

// The port as the system names it: two names of one device are one port.
QString portKey(const FleetUnit& unit)
{
    const QFileInfo info(unit.port);
    return info.exists() ? info.canonicalFilePath() : unit.port;
}

} // namespace

BatchRun::BatchRun(const QList<FleetUnit>& units, const QHash<QString, BatchOutcome>& done, const BatchOptions& options,
                   QIODevice& out, QIODevice& err, CliCommand::Done finished)
    : m_units(units), m_options(options), m_out(out), m_err(err), m_finished(std::move(finished)),
      m_progress(err, CliOutput::isTerminal(err), int(units.size()))
{
    const QString resumedFrom = QFileInfo(options.resumePath).fileName();
    // Hashed again only for a plan other than the last unit's: the units of one project share one plan, and hashing
    // it costs as much as sending a hundred commands.
    const DownloadPlan* lastPlan = nullptr;
    QString fingerprint;
    for (const FleetUnit& unit : units) {
        if (!lastPlan || unit.plan.commands.isEmpty() || unit.plan.connection != lastPlan->connection ||
            !unit.plan.commands.isSharedWith(lastPlan->commands))
            fingerprint = planFingerprint(unit.plan);
        lastPlan = &unit.plan;
        BatchOutcome o = queuedOutcome(unit, fingerprint);
        State state = State::Queued;
        if (done.contains(unit.name)) {
            const BatchOutcome& before = done.value(unit.name);
            if (before.fingerprint == o.fingerprint) {
                // The earlier row stays, so that a report resumed from this one still knows its answers.
                const QString notes = o.notes;
                o = before;
                o.reason = ResultCode::Skipped;
                o.step.clear();
                o.notes = notes;
                o.message = tr("上次已完成（%1）").arg(resumedFrom);
                state = State::Ended;
            } else {
                // Done before, but with other bytes: what it holds is not what the manifest now asks for.
                const QString why =
                    before.fingerprint.isEmpty()
                        ? tr("%1 里没有它的指纹，无法确认它收到的就是现在要发送的内容，重新配置").arg(resumedFrom)
                        : tr("要发送的内容与 %1 里完成时的不同，重新配置").arg(resumedFrom);
                o.notes = o.notes.isEmpty() ? why : o.notes + QStringLiteral("; ") + why;
                m_againWhy.insert(unit.name, why);
            }
        }
        m_outcomes << o;
        m_states << state;
    }
    connect(&CliInterrupts::instance(), &CliInterrupts::interrupted, this, &BatchRun::onInterrupted);
}

void BatchRun::start()
{
    m_clock.start();
    for (const BatchOutcome& o : std::as_const(m_outcomes)) {
        if (o.reason == ResultCode::Skipped)
            m_progress.unitFinished(o);
        else if (m_againWhy.contains(o.unit))
            m_progress.note(o.unit, m_againWhy.value(o.unit));
    }
    QTimer::singleShot(0, this, &BatchRun::fill);
}

void BatchRun::fill()
{
    for (int i = 0; i < m_units.size() && m_running < m_options.jobs && !m_stopping; ++i) {
        if (m_states.at(i) != State::Queued)
            continue;
        if (m_units.at(i).connection == ConnectionKind::Serial && m_busyPorts.contains(portKey(m_units.at(i))))
            continue; // waits for the unit before it on the same port
        startUnit(i);
    }
    if (m_running == 0)
        end();
}

void BatchRun::startUnit(int index)
{
    const FleetUnit& unit = m_units.at(index);
    m_states[index] = State::Running;
    ++m_running;
    if (unit.connection == ConnectionKind::Serial)
        m_busyPorts.insert(portKey(unit));
    auto* job = new BatchUnitJob(unit, m_options, m_outcomes.at(index), this);
    const QString name = unit.name;
    connect(job, &BatchUnitJob::stepChanged, this,
            [this, name](const QString& step) { m_progress.unitStep(name, step); });
    if (m_progress.showsPositions())
        connect(job, &BatchUnitJob::positionChanged, this,
                [this, name](int position) { m_progress.unitPosition(name, position); });
    connect(job, &BatchUnitJob::finished, this, [this, index, job](const BatchOutcome& outcome) {
        job->deleteLater();
        onUnitFinished(index, outcome);
    });
    m_progress.unitStarted(name);
    job->start();
}

void BatchRun::onUnitFinished(int index, const BatchOutcome& outcome)
{
    m_outcomes[index] = outcome;
    m_states[index] = State::Ended;
    --m_running;
    if (m_units.at(index).connection == ConnectionKind::Serial)
        m_busyPorts.remove(portKey(m_units.at(index)));
    m_progress.unitFinished(outcome);
    // From the event loop: the job that reported this is still on the stack.
    QTimer::singleShot(0, this, &BatchRun::fill);
}

void BatchRun::onInterrupted()
{
    if (m_stopping)
        return; // the running units hear every interrupt themselves
    m_stopping = true;
    for (int i = 0; i < m_units.size(); ++i) {
        if (m_states.at(i) != State::Queued)
            continue;
        m_states[i] = State::Ended;
        m_outcomes[i].reason = ResultCode::NotStarted;
        m_outcomes[i].message = tr("未开始：已停止");
        m_progress.unitFinished(m_outcomes.at(i));
    }
    if (m_running == 0)
        QTimer::singleShot(0, this, &BatchRun::end);
}

QString BatchRun::summary() const
{
    int counts[4] = {};
    for (const BatchOutcome& o : m_outcomes)
        ++counts[int(o.result())];
    return tr("batch：%n 台设备：%1 台成功，%2 台失败，%3 台取消，%4 台跳过，%5 秒", nullptr, int(m_outcomes.size()))
        .arg(counts[int(ResultGroup::Ok)])
        .arg(counts[int(ResultGroup::Failed)])
        .arg(counts[int(ResultGroup::Cancelled)])
        .arg(counts[int(ResultGroup::Skipped)])
        .arg(double(m_clock.elapsed()) / 1000.0, 0, 'f', 1);
}

bool BatchRun::writeReport(QString* error)
{
    const QByteArray csv = BatchReport::csv(m_outcomes);
    if (m_options.reportPath.isEmpty()) {
        // On stdout for a pipe or a script: without the byte-order mark a spreadsheet program needs.
        m_out.write(csv.startsWith("\xEF\xBB\xBF") ? csv.mid(3) : csv);
        return true;
    }
    if (FileBytes::writeAtomically(m_options.reportPath, csv, error))
        return true;
    m_out.write(csv.mid(3)); // nothing is lost: the report goes where it can
    return false;
}

void BatchRun::end()
{
    if (m_ended || m_running > 0)
        return;
    m_ended = true;
    m_progress.finish();
    QString error;
    const bool written = writeReport(&error);
    CliOutput::line(m_err, QStringLiteral("dtuconf-cli: ") + summary());
    int code = 0;
    for (const BatchOutcome& o : std::as_const(m_outcomes)) {
        if (!o.done())
            code = 1;
    }
    if (m_stopping)
        code = InterruptedExit;
    if (!written)
        code = CliOutput::fail(m_err, error + tr("（报告已写到标准输出）"));
    const CliCommand::Done finished = m_finished;
    deleteLater();
    finished(code);
}
