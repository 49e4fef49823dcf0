// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// Entry points shared by the libFuzzer executables and the regression test that replays
// every input a fuzzer once found. Each returns 0; a fault shows as a crash or a sanitizer report.
int FuzzProjectFile(const uint8_t* data, size_t size);
int FuzzJson(const uint8_t* data, size_t size);
int FuzzStrictInteger(const uint8_t* data, size_t size);
int FuzzReply(const uint8_t* data, size_t size);
int FuzzPackHexPairs(const uint8_t* data, size_t size);
int FuzzCsv(const uint8_t* data, size_t size);
int FuzzXlsx(const uint8_t* data, size_t size);
int FuzzModbusReply(const uint8_t* data, size_t size);
int FuzzPlcPassJson(const uint8_t* data, size_t size);

// Ends the run naming the invariant an input broke, so that the fuzzer keeps the input.
[[noreturn]] void fuzzFault(const char* what);

struct FuzzTarget
{
    const char* name;
    int (*run)(const uint8_t*, size_t);
};

// Every target, by the name of its corpus and regression folders.
const FuzzTarget* FuzzTargets(size_t* count);
