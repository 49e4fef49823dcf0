#!/usr/bin/env bash
# Times a build from scratch of everything the default target builds (programs, tests), without ccache, in a fresh
# folder for each of three configurations: the default (files compiled in batches, DTUCONF_UNITY), the one for
# editing a file over and over (no batches, precompiled headers, DTUCONF_PCH) and neither; then, in each, the
# rebuild after one file of the window changed. docs/development.md ("Build") keeps the figures.
#   bench/build.sh [JOBS]   (default 2, as CI has)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
jobs=${1:-2}
bench_work
# The edited file is touched in a copy of the tree (the files git knows or would add), never in the working one.
source_dir=$work/tree
mkdir "$source_dir"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$source_dir"

for config in "ON OFF" "OFF ON" "OFF OFF"; do
    read -r unity pch <<<"$config"
    dir="$work/build-$unity-$pch"
    cmake -S "$source_dir" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG" -DDTUCONF_UNITY="$unity" -DDTUCONF_PCH="$pch" \
        -UCMAKE_CXX_COMPILER_LAUNCHER -UCMAKE_C_COMPILER_LAUNCHER >/dev/null
    /usr/bin/time -f "batches $unity, precompiled headers $pch: %e s elapsed, %U s user, %S s system" \
        ninja -C "$dir" -j "$jobs" >/dev/null
    touch "$source_dir/src/app/SettingsPage.cpp"
    /usr/bin/time -f "  then one file of the window changed: %e s elapsed" ninja -C "$dir" -j "$jobs" dtuconf >/dev/null
done
load_average
