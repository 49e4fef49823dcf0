#include "CliDeviceSteps.h"

#include "CliOutput.h"

#include "device/SessionReport.h"
#include "project/Cp936.h"
#include "protocol/ServiceCommands.h"
#include <QCoreApplication>

namespace CliDeviceSteps {

int reportStopped(const SessionResult& result, QIODevice& err)
{
    const QString reason = result.action == SessionResult::Action::Download
                               ? SessionReport::downloadStopped(result)
                               : QCoreApplication::translate("CliDeviceSteps", "已停止");
    return CliOutput::fail(err, reason, CliDeviceRun::InterruptedExit);
}

void addEnterConfig(CliDeviceRun& run, QIODevice& out, QIODevice& err)
{
    run.addStep([](DeviceSession& session, QString* refusal) { return session.enterConfig(refusal); },
                [&out, &err](const SessionResult& result) {
                    if (result.outcome == SessionResult::Outcome::Cancelled)
                        return reportStopped(result, err);
                    if (!result.linkError.isEmpty())
                        return CliOutput::fail(err, result.linkError);
                    if (result.outcome != SessionResult::Outcome::Confirmed)
                        return CliOutput::fail(err, ServiceCommands::configModeFailed(result.road));
                    CliOutput::line(out, ServiceCommands::configModeEntered());
                    return -1;
                });
}

void addQuery(CliDeviceRun& run, const QByteArray& command, const QString& name, bool answerRequired, QIODevice& out,
              QIODevice& err)
{
    run.addStep(
        [command, name](DeviceSession& session, QString* refusal) { return session.query(command, name, refusal); },
        [answerRequired, &out, &err](const SessionResult& result) {
            if (result.outcome == SessionResult::Outcome::Cancelled)
                return reportStopped(result, err);
            if (!result.linkError.isEmpty())
                return CliOutput::fail(err, result.linkError);
            out.write(Cp936::decode(result.answer).toUtf8());
            if (!result.answer.isEmpty() && !result.answer.endsWith('\n'))
                out.write("\n");
            // A restart may well go unanswered; a query without an answer is a failure for scripts.
            if (result.answer.isEmpty() && answerRequired)
                return CliOutput::fail(err, QCoreApplication::translate("CliDeviceSteps", "设备无应答"));
            return -1;
        });
}

} // namespace CliDeviceSteps
