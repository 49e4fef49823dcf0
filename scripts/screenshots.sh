#!/usr/bin/env bash
# Pictures of the window for a person to look at, in both languages: the example project (docs/example-project.json)
# opened in dtuconf on a virtual X display (Xvfb, so that the real fonts draw), its pages and dialogs written as PNG
# files into FOLDER/zh and FOLDER/en. The program runs with a home of its own: the user's settings stay untouched.
#   scripts/screenshots.sh FOLDER   (BUILD_DIR selects the build folder, default build)
#   scripts/screenshots.sh --guide  the user guide's pictures, made again into docs/guide/images/en and zh-CN:
#                                   with a simulated unit and PLC, a session, the signal watch and the PLC's
#                                   readings are pictured too, and the commissioning report's first page; each picture is cut to a 256-colour
#                                   palette so that the committed files stay small.
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/screenshots.sh FOLDER | --guide"
[ $# -eq 1 ] || { echo "$usage" >&2; exit 2; }
build=${BUILD_DIR:-build}
guide=false
if [ "$1" = --guide ]; then
    guide=true
    for tool in pngquant pdftoppm; do
        command -v $tool >/dev/null || { echo "screenshots: $tool is missing (scripts/deps.sh installs it)" >&2; exit 2; }
    done
fi
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (scripts/deps.sh installs it)" >&2; exit 2; }
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if $guide; then
    cmake --build "$build" --target dtuconf dtuconf-cli dtusim >/dev/null
else
    cmake --build "$build" --target dtuconf >/dev/null
fi

home=$(mktemp -d)
sim=""
plc=""
shown_folder=/tmp/dtuconf-example
trap 'for p in $sim $plc; do kill "$p" 2>/dev/null || true; done; rm -rf "$home" "$shown_folder"' EXIT
mkdir -m 700 "$home/runtime"
example=$PWD/docs/example-project.json
cli=$(realpath "$build/src/dtuconf-cli")

# In a home of its own, so that neither the window nor the command line reads or writes the user's settings.
in_home() {
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
        XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/runtime "$@"
}

# The window's tour of LANG into FOLDER, with the extra arguments given to dtuconf.
tour() {
    local lang=$1 out=$2
    shift 2
    mkdir -p "$out"
    in_home env DTUCONF_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1400x1000x24" "$build/src/dtuconf" --lang="$lang" "$@" "$example"
}

# A simulated unit on a pseudo-terminal whose signal wanders, so that the watch has something to show; the
# function returns once its link is there. The link is where scripts/run.sh puts it for a user named "user", so
# that the pictures show the port a newcomer sees, and nothing of the machine that made them.
link=/tmp/dtusim-user
start_unit() {
    rm -f "$link"
    "$build/tools/dtusim/dtusim" --link "$link" --csq-walk --timeout 600 >/dev/null &
    sim=$!
    for _ in $(seq 100); do [ -e "$link" ] && return 0; sleep 0.1; done
    echo "screenshots: the simulated unit did not start" >&2
    exit 1
}

stop_unit() {
    kill "$sim" 2>/dev/null || true
    wait "$sim" 2>/dev/null || true
    sim=""
}

# A simulated PLC answering the example project, its port remembered as the window remembers PLC串口, so that
# the tour reads the list once.
plc_link=/tmp/dtusim-plc-user
start_plc() {
    rm -f "$plc_link"
    "$build/tools/dtusim/dtusim" --plc --project "$example" --link "$plc_link" --timeout 600 >/dev/null &
    plc=$!
    for _ in $(seq 100); do [ -e "$plc_link" ] && break; sleep 0.1; done
    [ -e "$plc_link" ] || { echo "screenshots: the simulated PLC did not start" >&2; exit 1; }
    mkdir -p "$home/.config/dtuconf"
    printf '[plc]\nport=%s\n' "$plc_link" >"$home/.config/dtuconf/dtuconf.conf"
}

stop_plc() {
    kill "$plc" 2>/dev/null || true
    wait "$plc" 2>/dev/null || true
    plc=""
}

# The report's first page, with what a session with the simulated unit told of it.
report_page() {
    local lang=$1 out=$2 log=$home/unit-$1.log
    start_unit
    for step in "download $example --fast" info signal; do
        # shellcheck disable=SC2086 # the step's words are meant to split
        in_home "$cli" --lang "$lang" $step --port "$link" --log "$log" >/dev/null 2>&1
    done
    stop_unit
    # The report names the project's whole path: a copy in a folder of no one's, so that the picture shows no
    # path of the machine that made it.
    rm -rf "$shown_folder"
    mkdir -p "$shown_folder"
    cp "$example" "$shown_folder/"
    (cd "$shown_folder" && in_home "$cli" --lang "$lang" report example-project.json -o "$home/report.pdf" --unit-log "$log" \
        --site "$(words "$lang" 泵站七号 "Pump station 7")" --customer "$(words "$lang" 水务公司 "Water works")" \
        --installer "$(words "$lang" 李雷 "Li Lei")" >/dev/null)
    pdftoppm -png -r 72 -f 1 -l 1 -singlefile "$home/report.pdf" "$out/report-page1"
}

words() { if [ "$1" = zh ]; then echo "$2"; else echo "$3"; fi; }

if ! $guide; then
    folder=$(realpath -m "$1")
    for lang in zh en; do tour "$lang" "$folder/$lang"; done
    exit 0
fi

# The guide's pictures: the tour's name, then the name the chapters use.
pictures=(
    page-variables.png:window-variables.png
    page-settings-0.png:window-settings.png
    dialog-variable-modify.png:variable-editor.png
    page-settings-session.png:session.png
    page-settings-watch.png:signal-watch.png
    page-variables-plc.png:plc-readings.png
    report-page1.png:report-page1.png
)
for lang in zh en; do
    made=$home/made-$lang
    target=docs/guide/images/$(words "$lang" zh-CN en)
    start_unit
    start_plc
    tour "$lang" "$made" --port "$link"
    stop_plc
    stop_unit
    report_page "$lang" "$made"
    mkdir -p "$target"
    for pair in "${pictures[@]}"; do
        pngquant --force --strip --speed 1 256 --output "$target/${pair#*:}" "$made/${pair%%:*}"
    done
    echo "screenshots: the guide's pictures in $target"
done
