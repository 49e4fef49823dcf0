// SPDX-License-Identifier: MIT
#pragma once

#include "usage/DeclaredArgument.h"
#include "usage/ManualPage.h"

#include <QCommandLineOption>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

// The window's command line, declared once: what main() parses, what `dtuconf --help` prints (as dtuconf-cli
// prints a command's usage) and what dtuconf(1) lists.
namespace WindowCommandLine {

QString description();
QList<DeclaredArgument> arguments();
// Every option, --version and --help included.
QList<QCommandLineOption> options();
QString usage();
// dtuconf(1) in the language installed; the build writes it with `dtuconf --lang en --manual-page`.
ManualPage manualPage();

// Whether argv asks only for something printed (the usage, the version, the manual page), so that no window
// and no display is needed. An argument the declaration does not know says no: it may be one of Qt's.
bool answersOnConsole(int argc, char** argv);

// Answers what arguments (the program's name first, as QCoreApplication::arguments()) ask other than the
// window: the usage, the version, the manual page, or the reason the command line is refused followed by the
// usage (exit 2), in the interface language the window would start in. Returns the exit code, or -1 when
// the window is to start.
int answer(const QStringList& arguments, QIODevice& out, QIODevice& err);

} // namespace WindowCommandLine
