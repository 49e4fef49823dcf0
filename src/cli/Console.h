// SPDX-License-Identifier: MIT
#pragma once

// What the command-line program needs to know of the terminal it may run in.
namespace Console {

// Whether the descriptor is a terminal: on Windows a console (the NUL device, files and pipes are not).
bool isTerminal(int descriptor);

// While it lives, standard output and error carry exactly the bytes the program writes (Windows' C library would
// make each line end CR LF, and the bytes of `commands` with it), and a console shows the UTF-8 the program writes
// (Linux terminals do anyway). The console's own code page comes back at the end, for the programs run after.
class ProgramOutput
{
public:
    ProgramOutput();
    ~ProgramOutput();
    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

private:
    unsigned int m_previousCodePage = 0;
};

} // namespace Console
