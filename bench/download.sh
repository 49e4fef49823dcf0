#!/usr/bin/env bash
# Times `dtuconf-cli download` of 128 variables to dtusim, classic and fast side by side, on the serial connection
# (pseudo-terminal) and the relay connection (127.0.0.1), with the unit answering at once and after 20 ms.
# Classic is set by the protocol's waits: its floor is one poll wait per command (n x 200 ms serial,
# n x 400 ms relay). Fast is set by the gap between commands and the unit's answer delay.
# Goals: classic within 1.01 x the floor; fast within n x (delay + gap + 3 ms) + 0.5 s for the whole process;
# CPU time at most 5% of the wall time in every mode. Takes about 3 minutes.
# WINDOWS_BUILD=build-win64 times the packaged dtuconf-cli.exe of that Windows build instead, under Wine (its
# start-up included), on the relay connection only (Wine's serial layer cannot reach a pseudo-terminal); its goal
# for classic is 1.02 x the floor.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
gap=${GAP_MS:-20}
windows=${WINDOWS_BUILD:-}

bench_build dtuconf-cli dtusim bench_export
bench_work

project="$work/bench.cloudv22"
"$build/bench/bench_export" --make-project "$project"
cli=("$build/src/dtuconf-cli")
project_arg=$project
if [ -n "$windows" ]; then
    version=$(sed -n 's/^project(dtuconf VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    cli=(scripts/wine-run.sh --wine-dir "$windows/wine" --bare --
        "$windows/package/dtuconf-$version-win64/bin/dtuconf-cli.exe")
    project_arg="Z:$(echo "$project" | tr / '\\')"
    [ -f "${cli[-1]}" ] || { echo "no packaged dtuconf-cli.exe in $windows: build it first" >&2; exit 2; }
fi
id=12345678
password=1234

# start_sims DELAY: a serial and a relay dtusim answering after DELAY ms.
start_sims() {
    local delay=$1
    bench_stop_sims
    bench_sim "$work/sim-serial" --link "$work/pty" --answer-delay-ms "$delay" --timeout 600
    bench_sim "$work/sim-relay" --relay --port 0 --id $id --password $password --answer-delay-ms "$delay" --timeout 600
}

# timed NAME ARGS...: one download; leaves "wall cpu" in $work/NAME.
timed() {
    local name=$1
    shift
    # The benchmark's project leaves the cloud address empty: the content check would refuse it.
    /usr/bin/time -f "%e %U %S" -o "$work/time" "${cli[@]}" download "$project_arg" --force "$@" \
        >"$work/out" 2>"$work/err" || { cat "$work/err"; exit 1; }
    read -r wall user sys <"$work/time"
    echo "$wall $(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" >"$work/$name"
}

# row CONNECTION POLL_MS DELAY ARGS...: classic and fast on one connection, printed as one line.
row() {
    local connection=$1 poll=$2 delay=$3
    shift 3
    local n
    n=$("$build/src/dtuconf-cli" commands "$project" --connection "$connection" --progress | wc -l)
    timed classic "$@"
    timed fast --fast --gap-ms "$gap" "$@"
    read -r cwall ccpu <"$work/classic"
    read -r fwall fcpu <"$work/fast"
    awk -v connection="$connection" -v n="$n" -v poll="$poll" -v delay="$delay" -v gap="$gap" \
        -v cwall="$cwall" -v ccpu="$ccpu" -v fwall="$fwall" -v fcpu="$fcpu" 'BEGIN {
        floor = n * poll / 1000; goal = n * (delay + gap + 3) / 1000 + 0.5
        printf "%-6s %3d ms %3d  | %6.2f s %6.2f s %5.3f %5.2f%% | %5.2f s %5.2f s %5.2f%% | %5.1fx\n",
            connection, delay, n, cwall, floor, cwall / floor, ccpu * 100 / cwall, fwall, goal, fcpu * 100 / fwall, cwall / fwall }'
}

limit=1.01
[ -z "$windows" ] || limit=1.02
echo "${windows:+dtuconf-cli.exe under Wine; }goals: classic wall <= $limit x floor; fast wall <= n x (delay + gap + 3 ms) + 0.5 s; CPU <= 5% of wall (gap $gap ms)"
echo "connection   delay   n  | classic   floor    ratio CPU    | fast     goal    CPU    | speed-up"
for delay in 0 20; do
    start_sims "$delay"
    relay=$(head -n1 "$work/sim-relay")
    [ -n "$windows" ] || row serial 200 "$delay" --port "$work/pty"
    row relay 400 "$delay" --relay "$relay" --id $id --password $password
done
load_average
