// SPDX-License-Identifier: MIT
#pragma once

#include "project/Project.h"

#include <QIODevice>
#include <QString>

// Projects named on the command line: `.cloudv22` or `.json`, by extension, for every command.
namespace CliProject {

// 0 when the project was read; otherwise the reason is printed on err and the exit code returned:
// 2 for a path that names no project form (a wrong command line), 1 for a file that cannot be read.
int load(const QString& path, Project& project, QIODevice& err);

// The same for a write.
int save(const QString& path, const Project& project, QIODevice& err);

} // namespace CliProject
