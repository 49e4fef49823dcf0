#!/usr/bin/env bash
# A newcomer's first run: a fresh clone of REV (default HEAD), then `scripts/run.sh` pinned to two cores
# (taskset -c 0,1), timed from the command to the window's first paint. Goal: at most 60 s with the Debian
# packages already present. The window runs on the offscreen platform with the start-up hook (DTUCONF_BENCH),
# which prints the time of its first paint and quits; run.sh then ends its simulated units.
#
# Usage: bench/first_run.sh [RUNS] [REV]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${1:-3}
rev=${2:-HEAD}
repo=$PWD
bench_work
bench_home
# Each run's simulated units on a link and a relay port of their own.
export DTUSIM_LINK="$work/sim" DTUSIM_PLC_LINK="$work/plc"

printf '%-5s %10s\n' run shown_s
for run in $(seq "$runs"); do
    clone="$work/clone-$run"
    git clone --quiet --no-local "$repo" "$clone"
    git -C "$clone" checkout --quiet "$rev"
    export DTUSIM_RELAY_PORT=$((20000 + RANDOM % 20000))
    start_ns=$(date +%s%N)
    (cd "$clone" && QT_QPA_PLATFORM=offscreen DTUCONF_BENCH=1 taskset -c 0,1 scripts/run.sh) \
        >"$work/out-$run" 2>&1 || { cat "$work/out-$run" >&2; exit 1; }
    shown_at=$(sed -n 's/.*shown_at_ms=\([0-9]*\).*/\1/p' "$work/out-$run")
    [ -n "$shown_at" ] || { echo "run $run: the window did not paint" >&2; cat "$work/out-$run" >&2; exit 1; }
    printf '%-5s %10.1f\n' "$run" "$(awk "BEGIN { print ($shown_at - $start_ns / 1000000) / 1000 }")"
    rm -rf "$clone"
done
load_average
