#!/usr/bin/env bash
# Installs what is missing, builds and starts dtuconf next to a simulated unit (dtusim), so the whole flow
# (open the port, enter configuration mode, download, restart) works without hardware:
#   serial: a pseudo-terminal, linked at $DTUSIM_LINK (default /tmp/dtusim-$USER) and already typed into
#           the port selector: press 打开串口;
#   relay:  dtusim on 127.0.0.1:$DTUSIM_RELAY_PORT (default 8585), remote ID 12345678, password 1234:
#           choose 远程配参, fill in both and press 连接;
#   PLC:    a simulated Modbus RTU PLC (dtusim --plc) linked at $DTUSIM_PLC_LINK (default /tmp/dtusim-plc-$USER),
#           answering the project given, for the PLC check.
# The window opens the project FILE given (`scripts/run.sh [FILE]`), else docs/example-project.json.
# `scripts/run.sh --no-sim [FILE]` starts dtuconf alone, for a real unit, with FILE or an empty project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Only what is started here: the window (the report is linked into it) and the simulated unit; scripts/test.sh
# builds the tests. A new build folder gets the test script's flags (no debug information, which makes every
# compile half as long again), so that the two share it without building anything twice.
if [[ ! -f build/CMakeCache.txt ]]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG" \
        "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG"
fi
cmake --build build --target dtuconf dtusim

if [[ ${1:-} == --no-sim ]]; then
    shift
    exec build/src/dtuconf "$@"
fi

link=${DTUSIM_LINK:-/tmp/dtusim-$(id -un)}
relay_port=${DTUSIM_RELAY_PORT:-8585}
build/tools/dtusim/dtusim --link "$link" >/dev/null &
serial_sim=$!
build/tools/dtusim/dtusim --relay --port "$relay_port" --id 12345678 --password 1234 >/dev/null &
relay_sim=$!
plc_link=${DTUSIM_PLC_LINK:-/tmp/dtusim-plc-$(id -un)}
project=docs/example-project.json
if [[ $# -gt 0 && $1 != -* ]]; then
    project=$1
    shift
fi
build/tools/dtusim/dtusim --plc --project "$project" --link "$plc_link" >/dev/null &
plc_sim=$!
trap 'kill $serial_sim $relay_sim $plc_sim 2>/dev/null || true' EXIT
for _ in $(seq 50); do [[ -e $link ]] && break; sleep 0.1; done
for _ in $(seq 50); do [[ -e $plc_link ]] && break; sleep 0.1; done
echo "simulated unit: serial port $link, relay 127.0.0.1:$relay_port (ID 12345678, password 1234)"
echo "simulated PLC: serial port $plc_link, answering $project"
build/src/dtuconf --port "$link" --relay "127.0.0.1:$relay_port" "$project" "$@"
