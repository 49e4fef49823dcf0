#!/usr/bin/env bash
# Pictures of the window for a person to look at, in both languages: the example project (docs/example-project.json)
# opened in dtuconf on a virtual X display (Xvfb, so that the real fonts draw), its pages and dialogs written as PNG
# files into FOLDER/zh and FOLDER/en. The program runs with a home of its own: the user's settings stay untouched.
#   scripts/screenshots.sh FOLDER   (BUILD_DIR selects the build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: scripts/screenshots.sh FOLDER" >&2; exit 2; }
folder=$(realpath -m "$1")
build=${BUILD_DIR:-build}
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (scripts/deps.sh installs it)" >&2; exit 2; }
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target dtuconf >/dev/null

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
for lang in zh en; do
    mkdir -p "$folder/$lang"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
        XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/runtime DTUCONF_SCREENSHOT_DIR="$folder/$lang" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1400x1000x24" "$build/src/dtuconf" --lang="$lang" "$PWD/docs/example-project.json"
done
