// SPDX-License-Identifier: MIT
#include "Console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace Console {

bool isTerminal(int descriptor)
{
    if (descriptor < 0)
        return false;
    // The C library calls every character device a terminal, the NUL device among them; only a console has a
    // console mode.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode);
}

ProgramOutput::ProgramOutput()
{
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    if (!isTerminal(1) && !isTerminal(2))
        return;
    const UINT current = GetConsoleOutputCP();
    if (current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        m_previousCodePage = current;
}

ProgramOutput::~ProgramOutput()
{
    if (m_previousCodePage != 0)
        SetConsoleOutputCP(m_previousCodePage);
}

} // namespace Console
