// SPDX-License-Identifier: MIT
#include "PlcReading.h"

#include <algorithm>

// Sums up a pass by scanning its readings; allOk is false for a pass that was cut short, even if
// each reading it holds is Ok.
bool PlcPassResult::allOk() const
{
    return complete() &&
           std::all_of(readings.begin(), readings.end(), [](const PlcReading& r) { return r.status == PlcStatus::Ok; });
}

int PlcPassResult::count(PlcStatus status) const
{
    return int(
        std::count_if(readings.begin(), readings.end(), [status](const PlcReading& r) { return r.status == status; }));
}
