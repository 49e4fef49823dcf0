// SPDX-License-Identifier: MIT
#pragma once

#include "link/ExchangeTiming.h"

// Waits for the connections' tests: short, against a simulator on this machine.
inline ExchangeTiming shortWaits()
{
    return {40, 300, 80, 600};
}
