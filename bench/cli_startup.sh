#!/usr/bin/env bash
# Start-up of dtuconf-cli on two cores (taskset -c 0,1): `help`, `--version`, `diff` of two small projects and
# `commands` of one, the whole process, 7 runs each, min / median / max in ms. The measure behind linking the
# report layer into dtuconf-cli (docs/development.md, "Build").
#   bench/cli_startup.sh [PROGRAM]   (default: the build folder's dtuconf-cli; BUILD_DIR selects the folder)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/time_runs.sh
build=${BUILD_DIR:-build}
runs=${RUNS:-7}
program=${1:-}
if [ -z "$program" ]; then
    [ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target dtuconf-cli >/dev/null
    program="$build/src/dtuconf-cli"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" new "$work/a.cloudv22" >/dev/null
cp docs/example-project.json "$work/b.json"

pinned() { taskset -c 0,1 "$@"; }
ok_status=1 # diff exits 1 when the projects differ
for command in "help" "--version" "diff $work/a.cloudv22 $work/b.json" "commands $work/b.json"; do
    printf '%-10s (ms): ' "${command%% *}"
    # shellcheck disable=SC2086 # the command's words are split on purpose
    time_runs pinned "$program" $command
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
