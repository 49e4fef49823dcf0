// SPDX-License-Identifier: MIT
#include "CliEventDispatcher.h"

// Qt's Windows dispatcher watches sockets by window messages, which scale with the sockets that have something
// to do, as epoll does.
void installCliEventDispatcher() {}
