// SPDX-License-Identifier: MIT
#pragma once

// The tests linked into one program, by the name of their file ("tst_ProjectFile"). A test registers its
// entry point while the program starts; main() runs the one its first argument names.
namespace TestRegistry {

using Entry = int (*)(int argc, char* argv[]);

// Registers entry under the base name of sourceFile; returns true so that it can initialise a static.
bool add(const char* sourceFile, Entry entry);
// Runs the test argv[1] names with the rest of the arguments (QTest's own); lists the tests and returns 2
// without a known name.
int run(int argc, char* argv[]);

} // namespace TestRegistry

// A test file's entry point, registered under the file's name; the file defines entry itself (a test whose
// application object is made its own way).
#define DTUCONF_TEST_ENTRY(entry)                                                                               \
    [[maybe_unused]] static const bool entry##Registered = TestRegistry::add(__FILE__, &(entry));
