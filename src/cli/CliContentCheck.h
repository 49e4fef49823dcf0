// SPDX-License-Identifier: MIT
#pragma once

#include "link/ConnectionKind.h"
#include "project/Project.h"

#include <QIODevice>

// The content check before `download`: a project with findings is refused with the list on stderr and
// exit status 1, unless `force`, which downloads it all the same (the list is still printed). Returns 0
// when the download may go ahead.
int contentRefusal(ConnectionKind connection, const Project& project, bool force, QIODevice& err);
