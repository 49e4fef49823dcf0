#!/usr/bin/env bash
# Builds the Debian package as `cpack -G DEB` in the build folder does, then checks it as an installer
# would meet it: the control fields, exactly the installed files and no others, the desktop entry's
# references, the documentation Debian expects (copyright, changelog, manual pages), that both programs start
# from the unpacked contents with the system's libraries (dtuconf-cli writing a report among them), and
# that lintian finds no error in it.
# Usage: tst_package.sh CPACK BUILD_DIR INSTALLED_FILES_LIST VERSION
set -uo pipefail
cpack=$1 build=$2 manifest=$3 version=$4

# Runs of the unpacked dtuconf-cli: its arguments, a bar, and a text its output must contain.
cli_runs=(
    "help|convert"
    "--version|dtuconf-cli $version"
)
# Packages the Depends field must name: Qt's libraries (found by dpkg-shlibdeps), the plugins Qt loads and the
# font that draws the unit symbols.
required_depends=(libqt6core6 libqt6widgets6 libqt6network6 libqt6serialport6 qt6-qpa-plugins libqt6svg6 fonts-dejavu-core)

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack did not build the package"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/out/dtuconf_${version}_${arch}.deb"
if [ ! -f "$deb" ]; then
    ls "$work/out"
    echo "FAIL: no $(basename "$deb")"
    exit 1
fi

# Control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = dtuconf ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
field Maintainer | grep -q -E '^[^<>]+ <[^<>@ ]+@[^<> ]+>$' || fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
[ -n "$(field Section)" ] || fail "no Section"
description=$(field Description)
[ -n "$(head -n 1 <<<"$description")" ] || fail "Description has no summary line"
[ "$(wc -l <<<"$description")" -gt 2 ] || fail "Description has no long description"
depends=$(field Depends | tr ',|' '\n\n' | sed -E 's/^ +//; s/[ (].*//')
for package in "${required_depends[@]}"; do
    grep -q -x -F "$package" <<<"$depends" || fail "Depends does not name $package: $(field Depends)"
done
field Recommends | grep -q -w fonts-wqy-microhei || fail "Recommends does not name fonts-wqy-microhei"
field Recommends | grep -q -w qt6-translations-l10n || fail "Recommends does not name qt6-translations-l10n"
# Menu, MIME and icon caches are refreshed by the triggers of the packages that own them.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v -x -E '|control|md5sums')
[ -z "$scripts" ] || fail "unexpected control members: $scripts"

# Contents: exactly the files the install rules record, owned by root, under /usr.
dpkg-deb --contents "$deb" >"$work/contents"
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sed 's|^\./usr/||' | sort >"$work/packed"
sort "$manifest" >"$work/expected"
if ! diff -u "$work/expected" "$work/packed" >"$work/diff"; then
    cat "$work/diff"
    fail "the package holds other files than the install rules name (- missing, + stray)"
fi
awk '$2 != "root/root" { print }' "$work/contents" | grep . && fail "files not owned by root"

# The unpacked tree: desktop entry references, programs that run without the build tree.
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/dtuconf.desktop"
exec_name=$(sed -n -E 's/^Exec=([^ ]+).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "desktop entry runs '$exec_name', which the package does not hold"
icon=$(sed -n 's/^Icon=//p' "$desktop")
compgen -G "$root/usr/share/icons/hicolor/*/apps/$icon.*" >/dev/null ||
    fail "desktop entry shows icon '$icon', which the package does not hold"
for type in $(sed -n 's/^MimeType=//p' "$desktop" | tr ';' ' '); do
    grep -q "type=\"$type\"" "$root"/usr/share/mime/packages/*.xml ||
        fail "desktop entry opens $type, which no MIME file of the package declares"
done
completion="$root/usr/share/bash-completion/completions/dtuconf-cli"
bash --norc --noprofile -c 'source "$1" && complete -p dtuconf-cli' bash "$completion" >/dev/null 2>&1 ||
    fail "the bash completion does not set up completion for dtuconf-cli"
while IFS= read -r -d '' object; do
    readelf -d "$object" | grep -q -E 'RPATH|RUNPATH' && fail "${object#"$root"/} carries a library path"
done < <(find "$root/usr/bin" "$root/usr/lib" -type f \( -perm -u+x -o -name '*.so' \) -print0 2>/dev/null)

# Debian's documentation: the copyright file in the machine-readable format, the changelog of this version,
# both manual pages compressed.
doc="$root/usr/share/doc/dtuconf"
head -n 1 "$doc/copyright" | grep -q -x 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format: $(head -n 1 "$doc/copyright")"
grep -q -x 'License: Expat' "$doc/copyright" || fail "copyright names no licence"
zcat "$doc/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)
[ "$changelog_version" = "$version" ] || fail "the changelog's latest entry is '$changelog_version', not $version"
for page in dtuconf dtuconf-cli; do
    gzip -t "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null || fail "no compressed manual page $page(1)"
done

# lintian's errors fail the test; its warnings are shown.
if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1
    grep -E '^[WI]: ' "$work/lintian"
    echo "lintian: $(grep -c -E '^E: ' "$work/lintian") error(s), $(grep -c -E '^W: ' "$work/lintian") warning(s)"
    if grep -q -E '^E: ' "$work/lintian"; then
        cat "$work/lintian"
        fail "lintian reports errors"
    fi
else
    fail "lintian is not installed (scripts/deps.sh installs it)"
fi

for run in "${cli_runs[@]}"; do
    args=${run%%|*}
    expected=${run#*|}
    # shellcheck disable=SC2086 # the arguments are split on purpose
    if ! output=$("$root/usr/bin/dtuconf-cli" $args 2>&1); then
        fail "dtuconf-cli $args exits non-zero: $output"
    elif ! grep -q -F -- "$expected" <<<"$output"; then
        fail "dtuconf-cli $args does not print '$expected': $output"
    fi
done
# dtuconf-cli lays out a report on the offscreen platform, without a display.
if ! output=$("$root/usr/bin/dtuconf-cli" new "$work/site.cloudv22" 2>&1 &&
    "$root/usr/bin/dtuconf-cli" report "$work/site.cloudv22" -o "$work/site.pdf" 2>&1); then
    fail "dtuconf-cli report of a new project fails: $output"
elif [ "$(head -c 5 "$work/site.pdf")" != "%PDF-" ]; then
    fail "dtuconf-cli report wrote no PDF"
fi
# The window's --help and --version need no display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/dtuconf" --help >"$work/gui-help" 2>&1 ||
    fail "dtuconf --help exits non-zero: $(cat "$work/gui-help")"
gui_version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/dtuconf" --version 2>&1)
[ "$gui_version" = "dtuconf $version" ] || fail "dtuconf --version prints '$gui_version'"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package $(basename "$deb") checks out"
