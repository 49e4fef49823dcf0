// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>

// How many units a batch may configure at once within the process's limit on open files. Each running unit holds
// a socket or a port and its transcript: on Linux the limit (ulimit -n) is raised as far as the system allows,
// and what it cannot reach is said on err. Windows has no such limit for sockets and ports.
int jobsWithinFileLimit(int jobs, QIODevice& err);
