#!/usr/bin/env bash
# Times a build from scratch of everything (programs, tests, benchmarks) with `ninja -j2`, without ccache,
# once with the precompiled headers and the batches of files (DTUCONF_PCH, DTUCONF_UNITY) and once without,
# each in a fresh folder of its own. Goal: the build with them in a third of the time of the build without.
#   bench/build.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for fast in ON OFF; do
    dir="$work/fast-$fast"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDTUCONF_PCH=$fast -DDTUCONF_UNITY=$fast \
        -UCMAKE_CXX_COMPILER_LAUNCHER -UCMAKE_C_COMPILER_LAUNCHER >/dev/null
    /usr/bin/time -f "precompiled headers and batches $fast: %e s elapsed, %U s user, %S s system" \
        ninja -C "$dir" -j "$jobs" >/dev/null
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
