#!/usr/bin/env bash
# A newcomer's first run: a fresh clone of REV (default HEAD), then `scripts/run.sh` pinned to two cores
# (taskset -c 0,1), timed from the command to the window's first paint. Goal: at most 60 s with the Debian
# packages already present. The window runs on the offscreen platform with the start-up hook (DTUCONF_BENCH),
# which prints the time of its first paint and quits; run.sh then ends its simulated units.
#
# Usage: bench/first_run.sh [RUNS] [REV]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
rev=${2:-HEAD}
repo=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of the run's own: the window remembers its choices, and the user's settings stay out of it.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
mkdir -p "$XDG_CONFIG_HOME"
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
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
