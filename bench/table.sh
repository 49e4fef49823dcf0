#!/usr/bin/env bash
# Times the point table of 128 variables in-process: export and import, as .csv and as .xlsx.
# Goals: import of the .xlsx <= 30 ms and of the CSV <= 10 ms, export of either <= 20 ms.
#   bench/table.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${1:-50}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target bench_table >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_table" --runs "$runs" --dir "$work"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
