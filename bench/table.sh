#!/usr/bin/env bash
# Times the point table of 128 variables in-process: export and import, as .csv and as .xlsx.
# Goals: import of the .xlsx <= 30 ms and of the CSV <= 10 ms, export of either <= 20 ms.
#   bench/table.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${1:-50}

bench_build bench_table
bench_work
"$build/bench/bench_table" --runs "$runs" --dir "$work"
load_average
