#!/usr/bin/env bash
# Times `dtuconf-cli batch` of a 128-variable project to 50 units behind one simulated relay (127.0.0.1), side
# by side with one unit alone: classic pacing with the unit answering at once, then --fast with the unit
# answering after 20 ms. Each unit is downloaded and asked for its device information and signal strength.
# Goals: 50 units at once (--jobs 50) in classic pacing within 1.2 x one unit alone (whose floor is the
# download's 131 x 400 ms = 52.4 s); --fast, 20 ms answers: 50 units within 10 s; processor time of the
# batch at most 10 % of one core; peak memory at most 150 MB. Takes about 3 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
units=${UNITS:-50}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target dtuconf-cli dtusim bench_export >/dev/null

work=$(mktemp -d)
sim=
cleanup() {
    [[ -n "$sim" ]] && kill "$sim" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$build/bench/bench_export" --make-project "$work/bench.cloudv22"
for i in $(seq "$units"); do
    printf '%08d,C0FFEE%02X\n' "$((20000000 + i))" "$i"
done >"$work/units.txt"

# start_relay DELAY: one simulated relay with every unit behind it, answering after DELAY ms.
start_relay() {
    [[ -n "$sim" ]] && kill "$sim" 2>/dev/null && wait "$sim" 2>/dev/null || true
    rm -f "$work/relay"
    "$build/tools/dtusim/dtusim" --relay --port 0 --units "$work/units.txt" --answer-delay-ms "$1" --timeout 900 \
        >"$work/relay" &
    sim=$!
    for _ in $(seq 50); do [[ -s "$work/relay" ]] && break; sleep 0.1; done
    relay=$(head -n1 "$work/relay")
}

# manifest N: the first N units, each with a client ID of its own.
manifest() {
    echo "unit,project,relay,id,password,mqtt.clientId"
    head -n "$1" "$work/units.txt" | while IFS=, read -r id password; do
        echo "u$id,bench.cloudv22,$relay,$id,$password,C$id"
    done
}

# timed NAME N ARGS...: one batch of the first N units; leaves "wall cpu-seconds peak-kB" in $work/NAME.
timed() {
    local name=$1 n=$2
    shift 2
    manifest "$n" >"$work/$name.csv"
    /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$build/src/dtuconf-cli" batch "$work/$name.csv" \
        --report "$work/$name-report.csv" "$@" 2>"$work/err" || { cat "$work/err"; exit 1; }
    local ok
    ok=$(grep -c ',ok,' "$work/$name-report.csv" || true)
    [[ "$ok" == "$n" ]] || { echo "$name: only $ok of $n units ok"; cat "$work/err"; exit 1; }
    read -r wall user sys peak <"$work/time"
    echo "$wall $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }') $peak" >"$work/$name"
}

# row NAME N GOAL: one line of the table.
row() {
    read -r wall cpu peak <"$work/$1"
    awk -v name="$1" -v n="$2" -v goal="$3" -v wall="$wall" -v cpu="$cpu" -v peak="$peak" 'BEGIN {
        printf "%-22s %4d  %7.2f s  %-22s %5.2f%%  %6.1f MB\n", name, n, wall, goal, cpu * 100 / wall, peak / 1024 }'
}

start_relay 0
timed classic-one 1
timed classic-all "$units" --jobs "$units"
start_relay 20
timed fast-one 1 --fast
timed fast-all "$units" --fast --jobs "$units"

read -r one _ _ <"$work/classic-one"
echo "goals: classic, $units at once <= 1.2 x one alone (download floor 52.4 s); fast, 20 ms answers, $units <= 10 s;"
echo "       CPU <= 10% of one core; peak memory <= 150 MB"
echo "run                   units     wall    goal                    CPU     memory"
row classic-one 1 "(floor 52.4 s)"
row classic-all "$units" "<= $(awk -v o="$one" 'BEGIN { printf "%.2f s (1.2 x one)", 1.2 * o }')"
row fast-one 1 ""
row fast-all "$units" "<= 10 s"
read -r all _ _ <"$work/classic-all"
echo "classic: $units at once take $(awk -v a="$all" -v o="$one" 'BEGIN { printf "%.3f", a / o }') x one alone"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
