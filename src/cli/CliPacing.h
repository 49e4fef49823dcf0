// SPDX-License-Identifier: MIT
#pragma once

#include "CliCommand.h"

#include "device/DownloadPacing.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QIODevice>
#include <QList>

// The pacing options a download shares with a batch: `--fast` and `--gap-ms N` (only with --fast).
namespace CliPacing {

QList<QCommandLineOption> options();
// Reads them from a parsed command line: 0, or the exit code after the reason went to err.
int read(const QCommandLineParser& parsed, const CliCommand& command, QIODevice& err, DownloadPacing* pacing);

} // namespace CliPacing
