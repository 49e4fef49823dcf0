#!/usr/bin/env bash
# Start-up figures of dtuconf on the offscreen platform: time from launch to the painted main window, time to
# open a 128-variable project and fill the list, and peak memory. Goals: shown < 300 ms, list < 30 ms,
# peak < 80 MB.
#
# Hook: with DTUCONF_BENCH set, dtuconf prints the wall-clock time of its first paint, opens the project
# named on its command line as Open does (timing the whole Open and, separately, one refill of the list)
# and quits.
#
# Usage: bench/startup.sh [RUNS]   (BUILD_DIR selects the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${1:-5}
bench_build dtuconf
bench_work
bench_home
python3 bench/make_project.py "$work/bench.cloudv22" 128

printf '%-5s %10s %10s %10s %10s\n' run shown_ms open_ms list_ms peak_MB
for run in $(seq "$runs"); do
    start_ns=$(date +%s%N)
    QT_QPA_PLATFORM=offscreen DTUCONF_BENCH=1 /usr/bin/time -v "$build/src/dtuconf" "$work/bench.cloudv22" \
        2>"$work/out" >/dev/null
    shown_at=$(sed -n 's/.*shown_at_ms=\([0-9]*\).*/\1/p' "$work/out")
    open_ms=$(sed -n 's/.*open_ms=\([0-9.]*\).*/\1/p' "$work/out")
    list_ms=$(sed -n 's/.*list_ms=\([0-9.]*\).*/\1/p' "$work/out")
    peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p' "$work/out")
    grep -q 'opened=1 .*variables=128' "$work/out" || { echo "run $run: the project did not open" >&2; cat "$work/out" >&2; exit 1; }
    shown_ms=$((shown_at - start_ns / 1000000))
    printf '%-5s %10s %10s %10s %10.1f\n' "$run" "$shown_ms" "$open_ms" "$list_ms" "$(awk "BEGIN { print $peak_kb / 1024 }")"
done

# Processor use while the window idles (only the 100 ms status tick runs): CPU time over 3 s.
QT_QPA_PLATFORM=offscreen "$build/src/dtuconf" 2>/dev/null &
pid=$!
sleep 1
before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
sleep 3
after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "idle: $(( (after - before) * 1000 / $(getconf CLK_TCK) )) ms of CPU in 3 s"
