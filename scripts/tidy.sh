#!/usr/bin/env bash
# The naming check of .clang-tidy over every source file of src/ and tools/, with the compile commands of
# a configured build (default: build). Fails on the first finding of any file; prints them all.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: $build/compile_commands.json is missing; configure the build first" >&2
    exit 2
fi
find src tools -name '*.cpp' -print0 | sort -z |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$build" --quiet 2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
echo "tidy: naming style holds in src/ and tools/"
