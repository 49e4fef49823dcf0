// SPDX-License-Identifier: MIT
#include "CliInterrupts.h"

#include <QMetaObject>

#include <windows.h>

namespace {

// Windows calls this on a thread of its own: the interruption is queued for the event loop's thread.
BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    CliInterrupts* interrupts = &CliInterrupts::instance();
    QMetaObject::invokeMethod(
        interrupts, [interrupts] { emit interrupts->interrupted(); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

bool CliInterrupts::install()
{
    if (m_installed)
        return true;
    m_installed = SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
    return m_installed;
}
