// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A positional argument as a program or a command declares it: the name its usage shows and what it stands
// for. Options are declared as QCommandLineOption; the usage, the parser and the manual page read both.
struct DeclaredArgument
{
    QString name;
    QString description;
    bool optional = false;
};
