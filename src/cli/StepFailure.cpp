// SPDX-License-Identifier: MIT
#include "StepFailure.h"

#include "CliCommand.h"

#include "device/SessionReport.h"

#include <QCoreApplication>

namespace {

// Sorts the result of a device step into a failure with its reason, or into nothing when the step
// succeeded. The facts common to the failures are filled in first, then the outcome picks the
// reason. A refused step is judged by the last answer: none, one containing ERROR, or anything
// else.
UnitReason unconfirmed(const QString& lastAnswer)
{
    if (lastAnswer.isEmpty())
        return UnitReason::NoAnswer;
    return lastAnswer.contains(QLatin1String("ERROR")) ? UnitReason::ErrorAnswer : UnitReason::UnexpectedAnswer;
}

} // namespace

std::optional<StepFailure> classifyStep(DeviceStep step, const SessionResult& result, bool answerRequired,
                                        bool loginUnproven)
{
    StepFailure f;
    f.step = step;
    f.failedCommand = step == DeviceStep::Download ? result.failedCommand : deviceStepName(step);
    f.lastAnswer = result.lastAnswer;
    f.confirmed = result.confirmed;
    f.message = SessionReport::words(result).line;
    switch (result.outcome) {
    case SessionResult::Outcome::Cancelled:
        f.reason = UnitReason::Cancelled;
        f.failedCommand.clear();
        f.exitCode = CliCommand::InterruptedExit;
        return f;
    case SessionResult::Outcome::LinkLost:
        // A relay link lost before a single confirmation, with the login not yet proven, is
        // reported as a dropped login; one confirmed command is enough to make it a lost link.
        f.reason = loginUnproven && result.connection == ConnectionKind::Relay && result.confirmed == 0
                       ? UnitReason::LoginDropped
                       : UnitReason::LinkLost;
        return f;
    case SessionResult::Outcome::Refused:
        f.reason = unconfirmed(result.lastAnswer);
        return f;
    case SessionResult::Outcome::Confirmed:
        break;
    }
    // A confirmed query may still have brought no answer, which is a failure only when the caller
    // requires one.
    if (result.action == SessionResult::Action::Query && result.answer.isEmpty() && answerRequired) {
        f.reason = UnitReason::NoAnswer;
        f.message = QCoreApplication::translate("StepFailure", "设备无应答");
        return f;
    }
    return std::nullopt;
}
