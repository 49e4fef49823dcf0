// SPDX-License-Identifier: MIT
#pragma once

#include "DeviceStep.h"

#include "link/ActionResult.h"

#include <QString>

#include <optional>

// How a step of a job with a unit failed, as a value: which step, the result (its code is a batch report's
// reason; the command the unit did not confirm and its last answer), and the words of a failure that came as
// words (a port that did not open, a refusal before anything was sent).
struct StepFailure
{
    DeviceStep step = DeviceStep::Connect;
    ActionResult result;
    QString failedCommand; // the download's command, e.g. "第3个变量“温度”", else the step's name
    QString refusal;       // shown as it is; empty: the result is worded

    ResultCode reason() const { return result.code; }
    // One line in the interface language.
    QString message() const;

    // A step that ended without an action's result: refused before it started, the connection not opened, or
    // stopped between two steps (reason Cancelled, which names no command).
    static StepFailure refused(DeviceStep step, ResultCode reason, const QString& refusal, ConnectionKind connection);
};

// Whether a step that ended with `result` failed, and how. A query without an answer fails when answerRequired
// (a restart may well go unanswered). loginUnproven: the relay connection before the unit answered anything, where a
// closed connection is the relay refusing the login.
std::optional<StepFailure> classifyStep(DeviceStep step, const ActionResult& result, bool answerRequired,
                                        bool loginUnproven);
