#pragma once

#include "CliCommand.h"

#include <memory>
#include <vector>

// Every command of dtuconf-cli, in the order `help` lists them.
std::vector<std::unique_ptr<CliCommand>> AllCliCommands();

// Runs `dtuconf-cli ARGS...` (args excludes the program name); returns the exit code.
int RunCli(const QStringList& args, QIODevice& out, QIODevice& err);
