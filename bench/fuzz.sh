#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for SECONDS (default 60).
#   bench/fuzz.sh [SECONDS] [TARGET...]
# The seed corpus in tests/fuzz/corpus/ is copied to a work folder, so the repository is not touched.
# A crash leaves its input in build-fuzz/artifacts/; keep it under tests/fuzz/regressions/<target>/
# once fixed, so the normal test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=($(ls tests/fuzz/corpus))
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDTUCONF_FUZZ=ON >/dev/null
cmake --build build-fuzz --target $(printf 'fuzz_%s ' "${targets[@]}")
mkdir -p build-fuzz/artifacts
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
    work=build-fuzz/corpus/$t
    mkdir -p "$work"
    cp -n tests/fuzz/corpus/$t/* "$work/" 2>/dev/null || true
    echo "== fuzz_$t for ${seconds}s"
    if ! build-fuzz/tests/fuzz/fuzz_$t "$work" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/artifacts/$t- >build-fuzz/fuzz_$t.log 2>&1; then
        echo "   FOUND A FAULT: see build-fuzz/fuzz_$t.log and build-fuzz/artifacts/"
        status=1
    fi
    grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' build-fuzz/fuzz_$t.log | sed 's/^/   /'
done
exit $status
