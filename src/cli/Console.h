// SPDX-License-Identifier: MIT
#pragma once

// What the command-line program needs to know of the terminal it may run in.
namespace Console {

// Whether the descriptor is a terminal: on Windows a console (the NUL device, files and pipes are not).
bool isTerminal(int descriptor);

// While it lives, a console shows the UTF-8 the program writes (Linux terminals do anyway); files and pipes get
// the same bytes as ever. The console's own code page comes back at the end, for the programs run after.
class Utf8Output
{
public:
    Utf8Output();
    ~Utf8Output();
    Utf8Output(const Utf8Output&) = delete;
    Utf8Output& operator=(const Utf8Output&) = delete;

private:
    unsigned int m_previousCodePage = 0;
};

} // namespace Console
