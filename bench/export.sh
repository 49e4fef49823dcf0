#!/usr/bin/env bash
# Times the cloud workbook export of 128 variables with the nine system rows:
# the export alone (in-process, many runs) and the whole `dtuconf-cli export` process.
# Goal: the export itself under 20 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${RUNS:-20}

bench_build dtuconf-cli bench_export
bench_work

echo "== export alone (bench_export)"
"$build/bench/bench_export" --runs 100 --out "$work/alone.xlsx"

# zlib allocates and frees about 300 KB for each part of the workbook; glibc hands that back to the system
# every time, which is most of the CPU time on some virtual machines. Shown for comparison only.
echo "== export alone, glibc heap trimming off (GLIBC_TUNABLES), for comparison"
GLIBC_TUNABLES=glibc.malloc.trim_threshold=67108864 "$build/bench/bench_export" --runs 100 --out "$work/alone.xlsx"

echo "== whole process: dtuconf-cli export (project file -> .xlsx), $runs runs"
"$build/bench/bench_export" --make-project "$work/full.cloudv22"
printf 'whole process (ms): '
time_runs "$build/src/dtuconf-cli" export "$work/full.cloudv22" "$work/cli.xlsx" --system-vars
printf 'for comparison, process start-up alone, dtuconf-cli help (ms): '
time_runs "$build/src/dtuconf-cli" help
load_average
