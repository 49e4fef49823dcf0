// SPDX-License-Identifier: MIT
#pragma once

// Sets the command-line program's event dispatcher; called before the application object is made. On Linux the
// kernel keeps the set of sockets watched (epoll) rather than Qt polling them all on every wakeup: a batch holds
// one per unit. On Windows Qt's own dispatcher stays.
void installCliEventDispatcher();
