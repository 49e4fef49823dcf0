# Shared by the tests of the whole Windows programs under Wine (sourced). The test's environment names the folders:
# SOURCE_DIR, WINDOWS_BUILD (this build), LINUX_BUILD (a Linux build of the same sources: its dtuconf-cli and
# dtusim are what the Windows programs are compared with and talk to), PACKAGE_DIR (the packaged folder) and
# WINE_DIR (the Wine folder the tests share).
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$LINUX_BUILD/src/dtuconf-cli" ] ||
    fail "no Linux build in $LINUX_BUILD: build one and name it with -DDTUCONF_LINUX_BUILD=FOLDER"
[ -f "$PACKAGE_DIR/bin/dtuconf-cli.exe" ] || fail "no packaged programs in $PACKAGE_DIR"

# A Unix path as Windows programs under Wine name it.
win_path() {
    printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"
}

# The packaged programs, with only what the package holds, in a Chinese Windows (code page 936).
wine_run() {
    "$SOURCE_DIR/scripts/wine-run.sh" --wine-dir "$WINE_DIR" --bare --locale zh_CN.UTF-8 "$@"
}
win_cli() {
    wine_run -- "$PACKAGE_DIR/bin/dtuconf-cli.exe" "$@"
}
# The same for a program started in the background (win_cli_process ... &): the shell's child becomes the
# program (every step of wine-run.sh up to Wine's loader replaces itself), so that $! is the program's process.
win_cli_process() {
    exec "$SOURCE_DIR/scripts/wine-run.sh" --wine-dir "$WINE_DIR" --bare --locale zh_CN.UTF-8 -- \
        "$PACKAGE_DIR/bin/dtuconf-cli.exe" "$@"
}
linux_cli() {
    "$LINUX_BUILD/src/dtuconf-cli" "$@"
}

# A fresh folder of the test's own in this build.
test_folder() {
    local folder=$WINDOWS_BUILD/tests/windows/$1
    rm -rf "$folder"
    mkdir -p "$folder"
    echo "$folder"
}

# Waits (bounded, in tenths of a second) until the command succeeds.
wait_for() {
    local tenths=$1
    shift
    local i
    for ((i = 0; i < tenths; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
