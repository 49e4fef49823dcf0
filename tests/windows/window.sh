#!/usr/bin/env bash
# dtuconf.exe under Wine on a virtual display, with Windows' own platform plugin: it opens a project, saves it
# through Save As as another file that must be byte-identical, pictures itself (window.png, left in this test's
# folder of the build) and quits (the window's check, DTUCONF_WINDOW_CHECK).
source "$(dirname "$0")/common.sh"
work=$(test_folder window)
# A Wine folder of its own: Wine's desktop would otherwise belong to this display, which ends with the test,
# and every other program of the shared folder would hang on it.
WINE_DIR=$WINDOWS_BUILD/wine-display
linux_cli convert "$SOURCE_DIR/docs/example-project.json" "$work/example.cloudv22" >/dev/null
# The window draws on the display with Windows' platform plugin, whatever the tests' own setting.
unset QT_QPA_PLATFORM
status=0
DTUCONF_WINDOW_CHECK=$(win_path "$work") wine_run --display -- "$PACKAGE_DIR/bin/dtuconf.exe" \
    "$(win_path "$work/example.cloudv22")" >"$work/window.out" 2>"$work/window.err" || status=$?
[ "$status" -eq 0 ] || fail "the window's check failed ($status): $(cat "$work/window.err")"
cmp "$work/example.cloudv22" "$work/saved.cloudv22" || fail "the project saved as another file is not the same"
[ "$(head -c 8 "$work/window.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "no picture of the window"
echo "dtuconf.exe opened and saved the project alike; its picture: $work/window.png"
