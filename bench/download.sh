#!/usr/bin/env bash
# Times a download of 128 variables to dtusim answering at once, on the serial road (pseudo-terminal)
# and on the relay road (127.0.0.1), with the unit's real waits. Prints the wall time against the
# protocol's floor (one poll wait per command: (n + 5) x 200 ms serial, (n + 3) x 400 ms relay for an
# MQTT project) and the process's CPU time.
# Goals: wall time within 3% of the floor, CPU time under 2% of the wall time. Takes about 80 s.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target dtuconf-cli dtusim bench_export >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

project="$work/bench.cloudv22"
"$build/bench/bench_export" --make-project "$project"
id=12345678
password=1234

# run ROAD POLL_MS ARGS...: one download, then its figures against the floor.
run() {
    local road=$1 poll=$2
    shift 2
    local commands
    commands=$("$build/src/dtuconf-cli" commands "$project" --road "$road" --progress | wc -l)
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$build/src/dtuconf-cli" download "$project" "$@" \
        >"$work/out" 2>"$work/err" || { cat "$work/err"; exit 1; }
    read -r wall user sys <"$work/time"
    awk -v road="$road" -v n="$commands" -v poll="$poll" -v wall="$wall" -v user="$user" -v sys="$sys" 'BEGIN {
        floor = n * poll / 1000; cpu = user + sys
        printf "%-6s %3d commands  wall %6.2f s  floor %6.2f s  over floor %5.2f%% (goal < 3%%)  ", road, n, wall, floor, (wall - floor) * 100 / floor
        printf "CPU %.2f s = %.2f%% of wall (goal < 2%%)\n", cpu, cpu * 100 / wall }'
}

"$build/tools/dtusim/dtusim" --link "$work/pty" --timeout 300 >"$work/sim-serial" &
pids+=($!)
"$build/tools/dtusim/dtusim" --relay --port 0 --id $id --password $password --timeout 300 >"$work/sim-relay" &
pids+=($!)
for _ in $(seq 50); do [[ -s "$work/sim-serial" && -s "$work/sim-relay" ]] && break; sleep 0.1; done
relay=$(head -n1 "$work/sim-relay")

run serial 200 --port "$work/pty"
run relay 400 --relay "$relay" --id $id --password $password
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
