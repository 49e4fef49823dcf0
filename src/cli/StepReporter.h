// SPDX-License-Identifier: MIT
#pragma once

#include "device/StepFailure.h"

// The exit status of a run stopped by an interrupt.
inline constexpr int InterruptedExit = 130;

// The exit status of a run that failed so: an interrupt's, or 1.
inline int exitCodeOf(const StepFailure& failure)
{
    return failure.reason() == ResultCode::Cancelled ? InterruptedExit : 1;
}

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
