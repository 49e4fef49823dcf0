// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceStep.h"
#include "UnitReason.h"

#include "device/SessionResult.h"

#include <QString>

#include <optional>

// How a step of a device command or of a batch's unit failed, as a value: which step, why (a fixed code), the
// command the unit did not confirm and its last answer, and one line of words in the interface language.
struct StepFailure
{
    DeviceStep step = DeviceStep::Connect;
    UnitReason reason = UnitReason::NoConnection;
    QString failedCommand; // the download's command, e.g. "第3个变量“温度”", else the step's name
    QString lastAnswer;    // what the unit last answered to it, readable, secrets masked
    int confirmed = 0;     // download commands confirmed
    QString message;       // the connection's own error, or the session's result in words
    int exitCode = 1;      // 130 for an interrupt
};

// Whether a step that ended with `result` failed, and how. A query without an answer fails when answerRequired
// (a restart may well go unanswered). loginUnproven: the relay connection before the unit answered anything, where a
// closed connection is the relay refusing the login.
std::optional<StepFailure> classifyStep(DeviceStep step, const SessionResult& result, bool answerRequired,
                                        bool loginUnproven);

// Where a run reports its steps: the command's output, or a batch's row.
class StepReporter
{
public:
    virtual ~StepReporter() = default;
    virtual void started(DeviceStep step) { Q_UNUSED(step) }
    virtual void succeeded(DeviceStep step, const SessionResult& result) = 0;
    // Returns the exit code of the run.
    virtual int failed(const StepFailure& failure) = 0;
};
