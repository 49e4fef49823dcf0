// SPDX-License-Identifier: MIT
#pragma once

#include "BatchOptions.h"
#include "BatchOutcome.h"

#include "batch/FleetUnit.h"

#include <QHash>
#include <QIODevice>
#include <QList>

// `batch --dry-run`: what each unit would receive, as `commands --progress` shows it (secrets masked), with
// the service commands of the chosen steps marked "-" in place of a position. Nothing is sent. Returns the exit
// code.
int printBatchDryRun(const QList<FleetUnit>& units, const QHash<QString, BatchOutcome>& done,
                     const BatchOptions& options, QIODevice& out, QIODevice& err);
