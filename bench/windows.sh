#!/usr/bin/env bash
# Times the Windows phase of scripts/test.sh with the toolchain already built: the Windows build from scratch in a
# fresh folder (its packages included), then its tests under Wine (the Wine folders made anew with it), on the
# processors given (default 0,1: two cores, as CI has). Goal: at most 6 minutes. A Linux build to compare with
# must exist (BUILD_DIR or build/, or LINUX_BUILD).
#   bench/windows.sh [CPUS]
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
cpus=${1:-0,1}
linux=$(realpath "${LINUX_BUILD:-$build}")
prefix=$(scripts/windows-toolchain.sh --print-prefix) || { echo "build the toolchain first" >&2; exit 2; }
[ -x "$linux/src/dtuconf-cli" ] || { echo "no Linux build in $linux" >&2; exit 2; }
bench_work
start=$SECONDS
taskset -c "$cpus" cmake -S . -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw64.cmake \
    -DDTUCONF_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG" -DDTUCONF_LINUX_BUILD="$linux" >/dev/null
taskset -c "$cpus" cmake --build "$work/build" >/dev/null
built=$SECONDS
QT_QPA_PLATFORM=offscreen taskset -c "$cpus" ctest --test-dir "$work/build" -j4 >"$work/tests.log" ||
    { tail -n 30 "$work/tests.log"; exit 1; }
echo "Windows phase on processors $cpus: build and packages $((built - start)) s, tests under Wine $((SECONDS - built)) s," \
    "together $((SECONDS - start)) s (goal 360 s)"
load_average
