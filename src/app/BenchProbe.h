// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class MainWindow;

// Start-up measurement for bench/startup.sh, active only when DTUCONF_BENCH is set in the environment:
// once the window has painted, prints its wall-clock time, opens `path` as Open does, prints how long
// that and a refill of the list took, and quits.
namespace BenchProbe {

bool requested();
void attach(MainWindow& window, const QString& path);

} // namespace BenchProbe
