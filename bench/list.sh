#!/usr/bin/env bash
# Times the variable list of 128 variables in-process, the list page on the offscreen platform: the list
# filled from a project, the undo of an import that replaced all 128 rows, a paste of 128 rows, a fill of 128
# addresses and one cell edit.
# Goals: the list filled <= 2 ms, the undo <= 5 ms, the paste <= 20 ms, the fill <= 10 ms, a cell edit <= 1 ms.
#   bench/list.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${1:-50}

bench_build bench_list

"$build/bench/bench_list" --runs "$runs"
load_average
