// SPDX-License-Identifier: MIT
#pragma once

#include "CliCommand.h"

#include <memory>
#include <vector>

// Every command of dtuconf-cli, in the order `help` lists them.
std::vector<std::unique_ptr<CliCommand>> allCliCommands();

// The options that stand before a command (--lang anywhere before "--"): what `help` lists and the manual
// page shows.
QList<QCommandLineOption> cliGeneralOptions();

// Runs `dtuconf-cli ARGS...` (args excludes the program name); done is called with the exit code, at once or, for a
// command that talks to a unit, later from the event loop.
void startCli(const QStringList& args, QIODevice& out, QIODevice& err, const CliCommand::Done& done);
