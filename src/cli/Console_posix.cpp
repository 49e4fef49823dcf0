// SPDX-License-Identifier: MIT
#include "Console.h"

#include <unistd.h>

namespace Console {

// Asks isatty() about a descriptor, a negative one being no terminal; ProgramOutput has nothing to
// set up or restore here.
bool isTerminal(int descriptor)
{
    return descriptor >= 0 && isatty(descriptor) != 0;
}

ProgramOutput::ProgramOutput() = default;

ProgramOutput::~ProgramOutput() = default;

} // namespace Console
