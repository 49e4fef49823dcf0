// SPDX-License-Identifier: MIT
#include "DescriptorLimit.h"

// Sockets and ports are handles, which Windows gives a process as many of as memory allows; Qt's own event
// dispatcher watches sockets by window messages, with no set of a fixed size.
int jobsWithinFileLimit(int jobs, QIODevice&)
{
    return jobs;
}
