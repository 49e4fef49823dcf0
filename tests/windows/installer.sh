#!/usr/bin/env bash
# The installer under Wine, in a Wine folder of its own made anew: installed silently (/S) for this user alone,
# the installed dtuconf-cli.exe runs, the project file type is registered, the zip holds the same files and runs
# unpacked; the uninstaller (/S) then takes away every file and key the installer made. The one thing left is
# NSIS's own: the uninstaller runs from a copy of itself in %TEMP%, which Windows deletes at the next start (Wine
# never starts again).
source "$(dirname "$0")/common.sh"
work=$(test_folder installer)
WINE_DIR=$work/wine
export WINEPREFIX=$WINE_DIR
installed=$WINE_DIR/drive_c/users/$(id -un)/AppData/Local/Programs/dtuconf

# The files of the Wine folder's C: drive and its user's registry keys that name dtuconf.
files() {
    (cd "$WINE_DIR/drive_c" && find . -type f | LC_ALL=C sort)
}
keys() {
    grep -ai 'dtuconf\|cloudv22' "$WINE_DIR/user.reg" || true
}

wine_run -- cmd /c exit >/dev/null
wineserver --wait
files >"$work/before.txt"
keys >"$work/keys-before.txt"

wine_run -- "$INSTALLER" /S || fail "the installer failed"
wineserver --wait
[ -f "$installed/bin/dtuconf.exe" ] && [ -f "$installed/bin/platforms/qwindows.dll" ] &&
    [ -f "$installed/share/dtuconf/translations/dtuconf_core_en.qm" ] && [ -f "$installed/uninstall.exe" ] ||
    fail "the installer did not put the programs in $installed"
version=$(wine_run -- "$installed/bin/dtuconf-cli.exe" --version | tr -d '\r')
[ "$version" = "dtuconf-cli $VERSION" ] || fail "the installed dtuconf-cli.exe says \"$version\""
grep -aq '\[Software\\\\Classes\\\\.cloudv22\]' "$WINE_DIR/user.reg" ||
    fail "the project file type is not registered"
grep -aq 'bin\\\\dtuconf.exe,0' "$WINE_DIR/user.reg" || fail "the project file type has not the program's icon"
find "$WINE_DIR/drive_c" -path '*Start Menu*' -name 'dtuconf.lnk' | grep -q . || fail "no Start-menu entry"

# The zip holds the same files, and runs from wherever it is unpacked.
unpacked=$work/unpacked
mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$ZIP")
diff <(cd "$unpacked/dtuconf-$VERSION-win64" && find . -type f | LC_ALL=C sort) \
    <(cd "$installed" && find . -type f ! -name uninstall.exe | LC_ALL=C sort) ||
    fail "the zip and the installer hold other files"
version=$(wine_run -- "$unpacked/dtuconf-$VERSION-win64/bin/dtuconf-cli.exe" --version | tr -d '\r')
[ "$version" = "dtuconf-cli $VERSION" ] || fail "dtuconf-cli.exe from the zip says \"$version\""

wine_run -- "$installed/uninstall.exe" /S || fail "the uninstaller failed"
wineserver --wait
files >"$work/after.txt"
keys >"$work/keys-after.txt"
left=$(comm -13 "$work/before.txt" "$work/after.txt" |
    grep -Ev '^\./users/[^/]*/(AppData/Local/)?Temp/~nsu[^/]*\.tmp/Un[^/]*\.exe$' || true)
[ -z "$left" ] || fail "the uninstaller left: $left"
! [ -e "$installed" ] || fail "the uninstaller left the folder $installed"
cmp -s "$work/keys-before.txt" "$work/keys-after.txt" || fail "the uninstaller left keys: $(cat "$work/keys-after.txt")"
echo "installed, ran dtuconf-cli.exe ($version), uninstalled: nothing left but NSIS's copy in %TEMP%"
