// SPDX-License-Identifier: MIT
// libFuzzer entry for the target chosen at compile time (FUZZ_ENTRY).
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FUZZ_ENTRY(data, size);
}
