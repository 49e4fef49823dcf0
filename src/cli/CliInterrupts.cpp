// SPDX-License-Identifier: MIT
#include "CliInterrupts.h"

// Builds the shared object on the first call and returns that same object afterwards.
CliInterrupts& CliInterrupts::instance()
{
    static CliInterrupts interrupts;
    return interrupts;
}
