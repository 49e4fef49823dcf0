#include "BatchUnitJob.h"

#include "BatchUnitFacts.h"

#include "BatchWords.h"
#include "CliDeviceRun.h"
#include "CliLink.h"

#include "device/SessionReport.h"
#include "project/Cp936.h"
#include "protocol/ServiceCommands.h"

#include <QDir>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString connectStep = BatchWords::reported(BatchWords::connecting);

// The unit's road as a single device command would open it; the transcript goes to DIR/UNIT.log.
CliLink linkOf(const FleetUnit& unit, const QString& logDir)
{
    const QString logPath = logDir.isEmpty() ? QString() : QDir(logDir).filePath(unit.name + QStringLiteral(".log"));
    if (unit.road == Road::Serial)
        return CliLink::serial(unit.port, unit.project.settings, logPath);
    return CliLink::relay(unit.relay.text(), unit.id, unit.password, logPath);
}

Pacing pacingOf(const BatchOptions& options)
{
    return options.pacing.fast ? Pacing::Fast : Pacing::Classic;
}

} // namespace

BatchUnitJob::BatchUnitJob(const FleetUnit& unit, const BatchOptions& options, QObject* parent)
    : QObject(parent), m_unit(unit), m_options(options), m_out(&m_outBytes), m_err(&m_errBytes)
{
    m_out.open(QIODevice::WriteOnly);
    m_err.open(QIODevice::WriteOnly);
    m_outcome.unit = unit.name;
    m_outcome.road = unit.roadName();
    m_outcome.address = unit.address();
    m_outcome.planned = int(unit.plan.commands.size());
}

QString BatchUnitJob::answerText(const QByteArray& answer)
{
    QStringList lines;
    for (const QString& line : Cp936::decode(answer).split(QLatin1Char('\n'))) {
        if (const QString text = line.trimmed(); !text.isEmpty())
            lines << text;
    }
    if (!lines.isEmpty() && lines.last() == QLatin1String("OK"))
        lines.removeLast();
    return lines.join(QStringLiteral(" / "));
}

void BatchUnitJob::start()
{
    m_clock.start();
    begin(connectStep);
    auto* run = new CliDeviceRun(linkOf(m_unit, m_options.logDir), m_out, m_err, [this](int code) { onDone(code); });
    connect(&run->session(), &DeviceSession::progress, this, &BatchUnitJob::positionChanged);
    addSteps(*run);
    // From the event loop: a road that cannot be opened ends the run inside start().
    QTimer::singleShot(0, run, &CliDeviceRun::start);
}

void BatchUnitJob::begin(const QString& step)
{
    m_outcome.step = step;
    emit stepChanged(step);
}

int BatchUnitJob::fail(const QString& failedCommand, const QString& lastAnswer, const QString& message)
{
    m_reported = true;
    m_outcome.result = BatchOutcome::Result::Failed;
    m_outcome.failedCommand = failedCommand;
    m_outcome.lastAnswer = lastAnswer;
    m_outcome.message = message;
    return 1;
}

int BatchUnitJob::stopped(const SessionResult& result)
{
    m_reported = true;
    m_outcome.result = BatchOutcome::Result::Cancelled;
    m_outcome.message = result.action == SessionResult::Action::Download ? SessionReport::downloadStopped(result)
                                                                         : BatchWords::reported(BatchWords::stopped);
    return CliDeviceRun::InterruptedExit;
}

void BatchUnitJob::addSteps(CliDeviceRun& run)
{
    const Pacing pacing = pacingOf(m_options);
    if (m_options.enterConfig) {
        run.addStep(
            [this, pacing](DeviceSession& session, QString* refusal) {
                begin(BatchWords::reported(BatchWords::enteringConfig));
                return session.enterConfig(refusal, pacing);
            },
            [this](const SessionResult& result) {
                if (result.outcome == SessionResult::Outcome::Cancelled)
                    return stopped(result);
                if (result.outcome == SessionResult::Outcome::Confirmed)
                    return -1;
                return fail(BatchWords::reported(BatchWords::enteringConfig), result.lastAnswer,
                            result.linkError.isEmpty() ? ServiceCommands::configModeFailed(result.road)
                                                       : result.linkError);
            });
    }
    run.addStep(
        [this](DeviceSession& session, QString* refusal) {
            begin(BatchWords::reported(BatchWords::downloading));
            return session.download(m_unit.plan, m_options.pacing, refusal);
        },
        [this](const SessionResult& result) {
            m_outcome.confirmed = result.confirmed;
            BatchUnitFacts::noteDownload(result, &m_facts);
            if (result.outcome == SessionResult::Outcome::Cancelled)
                return stopped(result);
            if (result.outcome == SessionResult::Outcome::Confirmed)
                return -1;
            return fail(result.failedCommand, result.lastAnswer, SessionReport::downloadFailure(result));
        });
    // The queries go before the restart: a unit that is restarting answers nothing.
    addQuery(run, ServiceCommands::InfoCommand, BatchWords::reported(BatchWords::queryingInfo), &m_outcome.info, true);
    addQuery(run, ServiceCommands::SignalCommand, BatchWords::reported(BatchWords::queryingSignal), &m_outcome.signal,
             true);
    if (m_options.reboot)
        addQuery(run, ServiceCommands::RebootCommand, BatchWords::reported(BatchWords::restarting), nullptr, false);
}

void BatchUnitJob::addQuery(CliDeviceRun& run, const QByteArray& command, const QString& name, QString* answer,
                            bool answerRequired)
{
    const Pacing pacing = pacingOf(m_options);
    run.addStep(
        [this, command, name, pacing](DeviceSession& session, QString* refusal) {
            begin(name);
            return session.query(command, BatchWords::shown(name), refusal, pacing);
        },
        [this, command, name, answer, answerRequired](const SessionResult& result) {
            if (result.outcome == SessionResult::Outcome::Cancelled)
                return stopped(result);
            if (!result.linkError.isEmpty())
                return fail(name, QString(), result.linkError);
            if (answer)
                *answer = answerText(result.answer);
            BatchUnitFacts::noteAnswer(command, result.answer, &m_outcome, &m_facts);
            // A restart may well go unanswered; a query without an answer is a unit that is not there.
            if (result.answer.isEmpty() && answerRequired)
                return fail(name, QString(), BatchWords::reported(BatchWords::noAnswer));
            return -1;
        });
}

void BatchUnitJob::onDone(int code)
{
    m_outcome.seconds = double(m_clock.elapsed()) / 1000.0;
    if (code == 0) {
        m_outcome.result = BatchOutcome::Result::Ok;
        m_outcome.step.clear();
        QString error;
        if (!m_options.reportDir.isEmpty() &&
            !BatchUnitFacts::writeReport(m_options.reportDir, m_unit, m_facts, &error)) {
            m_outcome.result = BatchOutcome::Result::Failed;
            m_outcome.message = error;
        }
    } else if (!m_reported) {
        // No step's report said it: the road did not open, or it was not ready for the next step, or the
        // interrupt came while it was opening. The run told why on its err.
        QString reason = QString::fromUtf8(m_errBytes).trimmed();
        reason.remove(QRegularExpression(QStringLiteral("^dtuconf-cli: ")));
        m_outcome.result =
            code == CliDeviceRun::InterruptedExit ? BatchOutcome::Result::Cancelled : BatchOutcome::Result::Failed;
        m_outcome.failedCommand = m_outcome.step != connectStep ? m_outcome.step
                                  : m_unit.road == Road::Serial ? BatchWords::reported(BatchWords::openingPort)
                                                                : BatchWords::reported(BatchWords::connectingRelay);
        m_outcome.message = reason;
    }
    emit finished(m_outcome);
}
