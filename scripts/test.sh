#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build, and a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Between the two, the naming check of .clang-tidy and the check
# that every file compiles on its own (outside its batch) run with the normal build's compile commands. Last, the
# Windows build (MinGW; its toolchain is built once and cached) with its packages, its tests run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

# Each phase says how long it took, so that a slow one shows where the time goes.
phase_start=0
phase_done() {
    echo "== $1: $((SECONDS - phase_start)) s"
    phase_start=$SECONDS
}
phase_done "packages"

run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir"
    phase_done "build $dir"
    # Most tests wait on a simulated unit's answers and timers rather than compute: four at a time keep two cores
    # busy.
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j4
    phase_done "tests $dir"
}
optimised=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG"
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG")

echo "== normal build"
# Optimised as shipped, without the debug information only a debugger reads: it makes every compile about half
# as long again, and every link longer.
run_suite build "${optimised[@]}"
# The X11 platform sets up fonts otherwise than the offscreen one: the unit symbols' tests run there too, on
# Xvfb (a few seconds).
echo "== unit symbols on X11 (Xvfb)"
QT_QPA_PLATFORM=xcb xvfb-run -a build/tests/tests_editing tst_UnitSymbols
QT_QPA_PLATFORM=xcb xvfb-run -a build/tests/tests_report tst_ReportSymbols
phase_done "unit symbols on X11"
echo "== naming check (clang-tidy)"
scripts/tidy.sh build
phase_done "naming check"
echo "== every file on its own"
scripts/compile-alone.sh build
phase_done "files on their own"
echo "== sanitizer build (ASan + UBSan)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# -O1 as the sanitizers' own guide suggests, with line tables (-g1) so that a report names file and line.
run_suite build-asan -DDTUCONF_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
echo "== Windows build (MinGW-w64; tests under Wine)"
# The first run on a machine builds Qt and the libraries for Windows (each step says how long it took).
scripts/windows-toolchain.sh
phase_done "Windows toolchain"
# The Windows programs are compared with the normal build's and talk to its simulator.
run_suite build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw64.cmake "${optimised[@]}" \
    -DDTUCONF_LINUX_BUILD="$PWD/build"
echo "== all: $SECONDS s"
