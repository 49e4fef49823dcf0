// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceStep.h"

#include "link/ActionResult.h"

#include <QString>

#include <optional>

// The exit status of a run stopped by an interrupt.
inline constexpr int InterruptedExit = 130;

// How a step of a device command or of a batch's unit failed, as a value: which step, the result (its code is
// the report's reason; the command the unit did not confirm and its last answer), and the words of a failure
// that came as words (a port that did not open, a refusal before anything was sent).
struct StepFailure
{
    DeviceStep step = DeviceStep::Connect;
    ActionResult result;
    QString failedCommand; // the download's command, e.g. "第3个变量“温度”", else the step's name
    QString refusal;       // shown as it is; empty: the result is worded
    int exitCode = 1;      // InterruptedExit for an interrupt

    ResultCode reason() const { return result.code; }
    // One line in the interface language.
    QString message() const;
};

// Whether a step that ended with `result` failed, and how. A query without an answer fails when answerRequired
// (a restart may well go unanswered). loginUnproven: the relay connection before the unit answered anything, where a
// closed connection is the relay refusing the login.
std::optional<StepFailure> classifyStep(DeviceStep step, const ActionResult& result, bool answerRequired,
                                        bool loginUnproven);

// Where a run reports its steps: the command's output, or a batch's row.
class StepReporter
{
public:
    virtual ~StepReporter() = default;
    virtual void started(DeviceStep step) { Q_UNUSED(step) }
    virtual void succeeded(DeviceStep step, const ActionResult& result) = 0;
    // Returns the exit code of the run.
    virtual int failed(const StepFailure& failure) = 0;
};
