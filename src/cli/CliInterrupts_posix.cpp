// SPDX-License-Identifier: MIT
#include "CliInterrupts.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Turns SIGINT and SIGTERM into interrupted() by way of a pipe: the handler writes a byte at one
// end, and a notifier at the other has the event loop drain it. The pipe must be open before the
// handlers are set, as install() orders it.
int g_pipe[2] = {-1, -1};

extern "C" void onSignal(int)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

// Emits one interrupted() for every byte the handler wrote.
void drainPipe(CliInterrupts& interrupts)
{
    char bytes[16];
    ssize_t n = 0;
    while ((n = ::read(g_pipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            emit interrupts.interrupted();
    }
}

} // namespace

bool CliInterrupts::install()
{
    if (m_installed)
        return true;
    // Non-blocking, so the handler cannot hang on a full pipe and drainPipe() ends once the pipe
    // is empty.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    m_installed = true;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { drainPipe(*this); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
}
