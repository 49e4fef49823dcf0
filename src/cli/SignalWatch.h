#pragma once

#include "CliDeviceRun.h"

#include <QIODevice>

// `signal --watch`: the signal query again and again on one road, one line per reading (or one JSON object a
// line), each reading starting `intervalMs` after the one before it (at once when the query took longer);
// ends after `count` readings (0: never) or at Ctrl+C, with exit 0.
namespace SignalWatch {

void add(CliDeviceRun& run, int intervalMs, int count, bool json, QIODevice& out, QIODevice& err);

} // namespace SignalWatch
