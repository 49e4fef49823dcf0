#!/usr/bin/env bash
# Start-up of dtuconf-cli on two cores (taskset -c 0,1): `help`, `--version`, `diff` of two small projects and
# `commands` of one, the whole process, 7 runs each, min / median / max in ms. The measure behind linking the
# report layer into dtuconf-cli (docs/development.md, "Build").
#   bench/cli_startup.sh [PROGRAM]   (default: the build folder's dtuconf-cli; BUILD_DIR selects the folder)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${RUNS:-7}
program=${1:-}
if [ -z "$program" ]; then
    bench_build dtuconf-cli
    program="$build/src/dtuconf-cli"
fi
bench_work
"$program" new "$work/a.cloudv22" >/dev/null
cp docs/example-project.json "$work/b.json"

pinned() { taskset -c 0,1 "$@"; }
ok_status=1 # diff exits 1 when the projects differ
for command in "help" "--version" "diff $work/a.cloudv22 $work/b.json" "commands $work/b.json"; do
    printf '%-10s (ms): ' "${command%% *}"
    # shellcheck disable=SC2086 # the command's words are split on purpose
    time_runs pinned "$program" $command
done
load_average
