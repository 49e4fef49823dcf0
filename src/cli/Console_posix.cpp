// SPDX-License-Identifier: MIT
#include "Console.h"

#include <unistd.h>

namespace Console {

bool isTerminal(int descriptor)
{
    return descriptor >= 0 && isatty(descriptor) != 0;
}

Utf8Output::Utf8Output() = default;

Utf8Output::~Utf8Output() = default;

} // namespace Console
