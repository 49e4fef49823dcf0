// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The program's version, e.g. "2.2": the project's version in the build, the same for the window's about box,
// `dtuconf-cli --version` and the Debian package.
QString productVersion();
