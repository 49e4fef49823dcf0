// SPDX-License-Identifier: MIT
#include "TestRegistry.h"

// Hands the command line to TestRegistry::run() and returns its exit code.
int main(int argc, char* argv[])
{
    return TestRegistry::run(argc, argv);
}
