#!/usr/bin/env bash
# Times `dtuconf-cli batch` of a 128-variable project (download, device information, signal strength: 133
# commands a unit) to UNITS units (default 1000) behind one simulated relay (127.0.0.1), side by side with one
# unit alone: --fast with the units answering after 20 ms, then classic pacing with the units answering at
# once. Each row gives the wall time, the processor time of dtuconf-cli per command sent (user + system), its
# peak memory and the machine's load average when the run started: the figures are only as good as the
# machine is quiet. The processor time moves by a few us a command from one run to the next, so the --fast run
# of all the units is made FAST_RUNS times (default 3): its row is the median run, and every run's figure
# follows. Goals at 1000 units: --fast within 2 x one unit alone, at most 25 us of processor time per command
# and 120 MB; classic within 1.05 x one unit alone (the download's floor is 131 x 400 ms = 52.4 s).
# Takes about 5 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
units=${UNITS:-1000}
fastRuns=${FAST_RUNS:-3}
commands=133 # 131 of the download, then the two queries

bench_build dtuconf-cli dtusim bench_export
# The simulator holds one socket per unit.
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
bench_work

"$build/bench/bench_export" --make-project "$work/bench.cloudv22"
for i in $(seq "$units"); do
    printf '%08d,C0FFEE%02X\n' "$((20000000 + i))" "$((i % 256))"
done >"$work/units.txt"

# start_relay DELAY: one simulated relay with every unit behind it, answering after DELAY ms.
start_relay() {
    bench_stop_sims
    bench_sim "$work/relay" --relay --port 0 --units "$work/units.txt" --answer-delay-ms "$1" --timeout 900
    relay=$(head -n1 "$work/relay")
}

# manifest N: the first N units.
manifest() {
    echo "unit,project,relay,id,password"
    head -n "$1" "$work/units.txt" | while IFS=, read -r id password; do
        echo "u$id,bench.cloudv22,$relay,$id,$password"
    done
}

# timed NAME N ARGS...: one batch of the first N units; leaves "wall cpu-seconds peak-kB load" in $work/NAME.
timed() {
    local name=$1 n=$2 load
    shift 2
    manifest "$n" >"$work/$name.csv"
    load=$(cut -d' ' -f1 /proc/loadavg)
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$build/src/dtuconf-cli" --lang en batch "$work/$name.csv" \
        --jobs "$n" --report "$work/$name-report.csv" "$@" 2>"$work/err" || { tail -n 5 "$work/err"; exit 1; }
    local ok
    ok=$(grep -c ',ok,ok,' "$work/$name-report.csv" || true)
    [[ "$ok" == "$n" ]] || { echo "$name: only $ok of $n units ok"; tail -n 5 "$work/err"; exit 1; }
    read -r wall user sys peak <"$work/time"
    echo "$wall $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }') $peak $load" >"$work/$name"
}

# row NAME N GOAL: one line of the table.
row() {
    read -r wall cpu peak load <"$work/$1"
    awk -v name="$1" -v n="$2" -v goal="$3" -v wall="$wall" -v cpu="$cpu" -v peak="$peak" -v load="$load" \
        -v c="$commands" 'BEGIN {
        printf "%-12s %5d  %7.2f s  %-24s %6.2f s  %6.1f us  %6.1f MB  %5.2f\n", name, n, wall, goal, cpu,
               cpu * 1e6 / (n * c), peak / 1024, load }'
}

ratio() {
    read -r all _ _ _ <"$work/$1"
    read -r one _ _ _ <"$work/$2"
    awk -v a="$all" -v o="$one" 'BEGIN { printf "%.2f", a / o }'
}

# per_command NAME N: the processor time a command of the run NAME of N units.
per_command() {
    read -r _ cpu _ _ <"$work/$1"
    awk -v cpu="$cpu" -v n="$2" -v c="$commands" 'BEGIN { printf "%.1f", cpu * 1e6 / (n * c) }'
}

start_relay 20
timed fast-one 1 --fast
for run in $(seq "$fastRuns"); do
    timed "fast-all-$run" "$units" --fast
    echo "$(per_command "fast-all-$run" "$units") fast-all-$run" >>"$work/fast-runs"
done
# The median run by processor time stands for all of them.
cp "$work/$(sort -n "$work/fast-runs" | awk -v m=$(((fastRuns + 1) / 2)) 'NR == m { print $2 }')" "$work/fast-all"
start_relay 0
timed classic-one 1
timed classic-all "$units"

read -r fastOne _ _ _ <"$work/fast-one"
read -r classicOne _ _ _ <"$work/classic-one"
echo "goals at $units units: --fast <= 2 x one unit, <= 25 us CPU a command, <= 120 MB; classic <= 1.05 x one unit"
echo "run          units     wall    goal                          CPU  CPU/command    memory   load"
row fast-one 1 ""
row fast-all "$units" "<= $(awk -v o="$fastOne" 'BEGIN { printf "%.2f s (2 x one)", 2 * o }')"
row classic-one 1 "(floor 52.4 s)"
row classic-all "$units" "<= $(awk -v o="$classicOne" 'BEGIN { printf "%.2f s (1.05 x one)", 1.05 * o }')"
echo "fast: $units units take $(ratio fast-all fast-one) x one; classic: $(ratio classic-all classic-one) x one"
echo "fast, all $fastRuns runs of $units units, us of processor time a command: $(cut -d' ' -f1 "$work/fast-runs" | paste -sd' ')"
echo "now, with the simulator sharing the cores: $(load_average)"
