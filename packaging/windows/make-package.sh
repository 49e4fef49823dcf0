#!/bin/sh
# Makes the Windows packages from a Windows build: the folder as installed, the installer (NSIS) and the zip of
# the same files.
#   make-package.sh BUILD_DIR TOOLCHAIN_PREFIX VERSION OUT_DIR
# The folder holds bin\ (the programs, the DLLs they load and the Qt plugins they need, found by what each imports),
# share\ (the translations: ours and Qt's Chinese ones), LICENSE and licences\ (the third-party licence texts).
set -eu
build=$(realpath "$1")
prefix=$2
version=$3
out=$(realpath -m "$4")
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
name=dtuconf-$version-win64
stage=$build/package/$name

rm -rf "$stage"
mkdir -p "$stage/bin/platforms" "$stage/bin/styles" "$stage/share/dtuconf/translations" \
    "$stage/share/qt6/translations" "$stage/licences"

cp "$build/src/dtuconf.exe" "$build/src/dtuconf-cli.exe" "$stage/bin/"
# The platform plugin every window needs, and the style that makes them look like Windows' own.
cp "$prefix/plugins/platforms/qwindows.dll" "$stage/bin/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/bin/styles/"

# Every DLL the programs and plugins import, and what those import in turn, from the toolchain and the MinGW
# runtime; the system's own (KERNEL32.dll, msvcrt.dll, ...) are in neither and stay out.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
dll_dirs="$prefix/bin $runtime /usr/x86_64-w64-mingw32/lib"
imports() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'
}
queue=$(find "$stage/bin" -name '*.exe' -o -name '*.dll')
while [ -n "$queue" ]; do
    next=""
    for file in $queue; do
        for dll in $(imports "$file"); do
            [ -e "$stage/bin/$dll" ] && continue
            for dir in $dll_dirs; do
                if [ -f "$dir/$dll" ]; then
                    cp "$dir/$dll" "$stage/bin/"
                    next="$next $stage/bin/$dll"
                    break
                fi
            done
        done
    done
    queue=$next
done

# What only a debugger reads goes, as Debian strips its packages.
find "$stage/bin" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Qt finds its plugins and translations from here; the programs find theirs in ..\share\dtuconf, as on Linux.
printf '[Paths]\r\nPrefix = ..\r\nPlugins = bin\r\nTranslations = share/qt6/translations\r\n' >"$stage/bin/qt.conf"
cp "$build"/share/dtuconf/translations/*.qm "$stage/share/dtuconf/translations/"
cp "$prefix"/translations/*.qm "$stage/share/qt6/translations/"

# The licences: ours, and those of everything the package carries, as Debian states them for the same sources.
cp "$source/LICENSE" "$stage/LICENSE.txt"
copy_licence() {
    mkdir -p "$stage/licences/$1"
    cp "$2" "$stage/licences/$1/$3.txt"
}
copy_licence Qt /usr/share/doc/libqt6core6/copyright qtbase-copyright
copy_licence Qt /usr/share/doc/libqt6serialport6/copyright qtserialport-copyright
copy_licence Qt /usr/share/common-licenses/LGPL-3 LGPL-3
copy_licence Qt /usr/share/common-licenses/GPL-3 GPL-3
copy_licence libxlsxwriter /usr/share/doc/libxlsxwriter4/copyright copyright
copy_licence zlib-minizip /usr/share/doc/zlib1g/copyright copyright
copy_licence mingw-w64-runtime /usr/share/doc/gcc-mingw-w64-base/copyright gcc-runtime-copyright
copy_licence mingw-w64-runtime /usr/share/doc/mingw-w64-common/copyright mingw-w64-copyright
# The toolchain's folder is named by the versions of the sources it was built from.
sources=$(basename "$(dirname "$prefix")" | sed 's/^win64-//; s/-[0-9a-f]\{8\}$//')
sed "s|@VERSION@|$version|g; s|@SOURCES@|$sources|g" "$here/THIRD-PARTY.txt.in" |
    sed 's/$/\r/' >"$stage/licences/README.txt"

mkdir -p "$out"
makensis -V2 -DVERSION="$version" -DSOURCE_DIR="$stage" -DOUTFILE="$build/package/$name-setup.exe" \
    -DAPP_EXE='bin\dtuconf.exe' "$here/dtuconf.nsi"
rm -f "$build/package/$name.zip"
(cd "$build/package" && cmake -E tar cf "$name.zip" --format=zip "$name")
cp "$build/package/$name-setup.exe" "$build/package/$name.zip" "$out/"
echo "$out/$name-setup.exe: $(du -k "$out/$name-setup.exe" | cut -f1) KiB"
echo "$out/$name.zip: $(du -k "$out/$name.zip" | cut -f1) KiB"
