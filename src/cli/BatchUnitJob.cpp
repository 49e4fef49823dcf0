// SPDX-License-Identifier: MIT
#include "BatchUnitJob.h"

#include "BatchUnitFacts.h"
#include "CliDeviceRun.h"
#include "CliLink.h"

#include "project/Cp936.h"
#include "protocol/ServiceCommands.h"

#include <QDir>
#include <QMetaMethod>
#include <QTimer>

namespace {

// The unit's connection as a single device command would open it; the transcript goes to DIR/UNIT.log.
CliLink linkOf(const FleetUnit& unit, const QString& logDir)
{
    // An empty directory must stay an empty path: QDir would take it for the current directory and
    // put UNIT.log there.
    const QString logPath = logDir.isEmpty() ? QString() : QDir(logDir).filePath(unit.name + QStringLiteral(".log"));
    if (unit.connection == ConnectionKind::Serial)
        return CliLink::serial(unit.port, unit.project.settings, logPath);
    return CliLink::relay(unit.relay, unit.id, unit.password, logPath);
}

} // namespace

// Reports the run's steps to the job that owns the run.
class BatchUnitJob::Reporter : public StepReporter
{
public:
    explicit Reporter(BatchUnitJob& job) : m_job(job) {}
    void started(DeviceStep step) override { m_job.begin(step); }
    void succeeded(DeviceStep step, const ActionResult& result) override { m_job.succeeded(step, result); }
    int failed(const StepFailure& failure) override { return m_job.failed(failure); }

private:
    // Not owned: the job has to outlive every call the run makes through its reporter.
    BatchUnitJob& m_job;
};

// The job continues the queued row, so the unit's name, address, planned count, notes and
// fingerprint reach the report without being set here again.
BatchUnitJob::BatchUnitJob(const FleetUnit& unit, const BatchOptions& options, const BatchOutcome& queued,
                           QObject* parent)
    : QObject(parent), m_unit(unit), m_options(options), m_outcome(queued)
{
}

// Puts an answer on one line for a report cell: "A", a blank line, "B" and "OK" become "A / B",
// and a lone "OK" becomes empty text.
QString BatchUnitJob::answerText(const QByteArray& answer)
{
    QStringList lines;
    for (const QString& line : Cp936::decode(answer).split(QLatin1Char('\n'))) {
        if (const QString text = line.trimmed(); !text.isEmpty())
            lines << text;
    }
    // Checked after the blank lines are gone, so blank lines after the closing OK do not hide it;
    // an OK further up stays.
    if (!lines.isEmpty() && lines.last() == QLatin1String("OK"))
        lines.removeLast();
    return lines.join(QStringLiteral(" / "));
}

// Listeners must be connected before this call: whether anyone wants positions is asked once,
// below.
void BatchUnitJob::start()
{
    // Started before the connection is opened, so the reported seconds include connecting.
    m_clock.start();
    auto* run = new CliDeviceRun(linkOf(m_unit, m_options.logDir), std::make_shared<Reporter>(*this), nullptr,
                                 [this](int code) { onDone(code); });
    // Only for a listener (the progress drawn on a terminal): every command moves the position.
    if (isSignalConnected(QMetaMethod::fromSignal(&BatchUnitJob::positionChanged)))
        connect(&run->session(), &DeviceSession::progress, this, &BatchUnitJob::positionChanged);
    // The calls below only line the steps up, in the order they are to run; the run itself starts
    // from the timer at the end.
    DeviceSteps& steps = run->steps();
    steps.setPacing(m_options.pacing);
    if (m_options.enterConfig)
        steps.addEnterConfig();
    steps.addDownload(m_unit.plan);
    // The queries go before the restart: a unit that is restarting answers nothing.
    steps.addQuery(DeviceStep::Info);
    steps.addQuery(DeviceStep::Signal);
    if (m_options.reboot)
        steps.addQuery(DeviceStep::Reboot);
    // From the event loop: a connection that cannot be opened ends the run inside start().
    QTimer::singleShot(0, run, &CliDeviceRun::start);
}

void BatchUnitJob::begin(DeviceStep step)
{
    // Kept in the outcome as well as emitted, so a run that ends early still names the step it had
    // reached; onDone() clears it on success.
    m_outcome.step = deviceStepName(step, m_unit.connection == ConnectionKind::Relay);
    emit stepChanged(m_outcome.step);
}

void BatchUnitJob::succeeded(DeviceStep step, const ActionResult& result)
{
    switch (step) {
    case DeviceStep::Download:
        m_outcome.confirmed = result.confirmed;
        m_facts.noteDownload(result, m_unit.port, m_unit.id);
        break;
    case DeviceStep::Info:
        // The column gets the tidied text, while noteAnswer() gets the raw bytes, which it parses
        // itself.
        m_outcome.info = answerText(result.answer);
        BatchUnitFacts::noteAnswer(ServiceCommands::InfoCommand, result.answer, &m_outcome, &m_facts);
        break;
    case DeviceStep::Signal:
        m_outcome.signal = answerText(result.answer);
        BatchUnitFacts::noteAnswer(ServiceCommands::SignalCommand, result.answer, &m_outcome, &m_facts);
        break;
    case DeviceStep::Connect:
    case DeviceStep::EnterConfig:
    case DeviceStep::Reboot:
        break;
    }
}

int BatchUnitJob::failed(const StepFailure& failure)
{
    // onDone() sets no reason for a nonzero code, so the one for a failed step has to be recorded
    // here.
    m_outcome.reason = failure.reason();
    m_outcome.step = deviceStepName(failure.step, m_unit.connection == ConnectionKind::Relay);
    m_outcome.failedCommand = failure.failedCommand;
    m_outcome.lastAnswer = failure.result.lastAnswer;
    m_outcome.message = failure.message();
    // Only a download counts confirmed commands; a later step that fails, such as a query, must
    // not overwrite the count succeeded() stored.
    if (failure.step == DeviceStep::Download)
        m_outcome.confirmed = failure.result.confirmed;
    return exitCodeOf(failure);
}

void BatchUnitJob::onDone(int code)
{
    m_outcome.seconds = double(m_clock.elapsed()) / 1000.0;
    if (code == 0) {
        m_outcome.reason = ResultCode::Ok;
        m_outcome.step.clear();
        // Written only after a successful run. If writing fails, the reason changes to
        // ReportFailed and the error goes into the message, while the confirmed count and the
        // answers stay.
        if (!m_options.reportDir.isEmpty() && !BatchUnitFacts::writeReport(m_options.reportDir, m_options.reportParties,
                                                                           m_unit, m_facts, &m_outcome.message)) {
            m_outcome.reason = ResultCode::ReportFailed;
        }
    }
    // Comes last because the outcome must be complete: BatchRun stores this copy for the report
    // and schedules the job's deletion in its handler.
    emit finished(m_outcome);
}
