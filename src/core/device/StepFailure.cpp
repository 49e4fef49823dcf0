// SPDX-License-Identifier: MIT
#include "StepFailure.h"

#include "SessionReport.h"

// Builds and words the value that ends a job. refused() covers a step without an action's result
// and carries ready words; classifyStep() judges a step that has a result, and may replace its
// code with a more exact one. message() shows the refusal if there is one and otherwise words the
// result.
QString StepFailure::message() const
{
    return refusal.isEmpty() ? SessionReport::words(result).line : refusal;
}

StepFailure StepFailure::refused(DeviceStep step, ResultCode reason, const QString& refusal, ConnectionKind connection)
{
    StepFailure f;
    f.step = step;
    f.result.code = reason;
    f.result.connection = connection;
    // The connection kind matters for the Connect step, whose name is either the serial port or
    // the relay.
    if (reason != ResultCode::Cancelled)
        f.failedCommand = deviceStepName(step, connection == ConnectionKind::Relay);
    f.refusal = refusal;
    return f;
}

std::optional<StepFailure> classifyStep(DeviceStep step, const ActionResult& result, bool answerRequired,
                                        bool loginUnproven)
{
    StepFailure f;
    f.step = step;
    f.result = result;
    f.failedCommand = step == DeviceStep::Download ? result.failedCommand : deviceStepName(step);
    switch (result.code) {
    case ResultCode::Ok:
        // Ok with an empty answer becomes NoAnswer for a query that needs one; with answerRequired
        // false the same result passes as success.
        if (result.action == ActionResult::Action::Query && result.answer.isEmpty() && answerRequired) {
            f.result.code = ResultCode::NoAnswer;
            return f;
        }
        return std::nullopt;
    case ResultCode::Cancelled:
        f.failedCommand.clear();
        return f;
    case ResultCode::LinkLost:
        // A single confirmed command already proves the login, so with confirmed at 1 the code
        // stays LinkLost.
        if (loginUnproven && result.connection == ConnectionKind::Relay && result.confirmed == 0)
            f.result.code = ResultCode::LoginDropped;
        return f;
    default:
        // The exchange's own verdict: no answer, the failure marker, or another answer.
        return f;
    }
}
