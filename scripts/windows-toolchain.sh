#!/usr/bin/env bash
# Builds, once, what the Windows build of dtuconf links: Qt (the modules and plugins the programs load),
# Qt SerialPort, minizip and libxlsxwriter, cross-compiled with Debian's MinGW-w64 from Debian 12's own source
# packages, and Qt's Chinese translations. The result goes to a folder named by the sources' versions under
# ${XDG_CACHE_HOME:-~/.cache}/dtuconf; a run that finds it complete builds nothing.
#
#   scripts/windows-toolchain.sh                 build what is missing, and say where it is
#   scripts/windows-toolchain.sh --print-prefix  only print the folder to build against (fails when it is not
#                                                complete)
#   scripts/windows-toolchain.sh --refresh       read Debian's source lists anew first (a newer source builds
#                                                a new folder)
# DTUCONF_JOBS sets the parallel jobs (default: every core). Nothing is downloaded but Debian's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

mode=build
refresh=0
for arg in "$@"; do
    case $arg in
    --print-prefix) mode=print ;;
    --refresh) refresh=1 ;;
    *) echo "unknown argument: $arg" >&2; exit 2 ;;
    esac
done

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/dtuconf
jobs=${DTUCONF_JOBS:-$(nproc)}
compilers=$repo/cmake/windows-mingw64-compilers.cmake
sources=(qt6-base qt6-serialport qt6-translations libxlsxwriter zlib)
# What the build itself needs from Debian; wine64 runs the tests (the window's on Xvfb), makensis makes the
# installer, rsvg-convert and icotool the programs' icon.
host_packages=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev xz-utils bzip2 perl cmake ninja-build pkg-config
    qt6-base-dev qt6-l10n-tools debian-archive-keyring wine wine64 nsis librsvg2-bin icoutils xvfb xauth
)

# A step's tools write to a log of their own; a failure shows its end.
logged() {
    local log=$1
    shift
    mkdir -p "$(dirname "$log")"
    "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "failed: $* (the whole log: $log)" >&2; return 1; }
}

step_start=$SECONDS
step_done() {
    echo "== $1: $((SECONDS - step_start)) s"
    step_start=$SECONDS
}

# --- Debian's source packages, through an apt set-up of our own: the system's stays as it is. ---

apt_dir=$cache_root/debian-sources
apt_private() {
    local tool=$1
    shift
    local options=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Dir::Etc::preferencesparts=/dev/null)
    # As root, apt hands downloads to its own user, who cannot write into the caller's folders.
    [ "$(id -u)" -ne 0 ] || options+=(-o APT::Sandbox::User=root)
    "$tool" "${options[@]}" "$@"
}

write_apt_sources() {
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    cat >"$apt_dir/sources.list.d/debian-sources.sources" <<EOF
Types: deb-src
URIs: ${DTUCONF_DEBIAN_MIRROR:-http://deb.debian.org/debian}
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: ${DTUCONF_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
}

update_source_lists() {
    write_apt_sources
    apt_private apt-get -qq update
}

# The version apt-get source would fetch, read from its .dsc file's name.
source_version() {
    apt_private apt-get -qq --print-uris source "$1" 2>/dev/null |
        sed -n "s/^'[^']*' $1_\(.*\)\.dsc .*/\1/p"
}

declare -A version
read_versions() {
    local p
    for p in "${sources[@]}"; do
        version[$p]=$(source_version "$p")
        [ -n "${version[$p]}" ] || return 1
    done
}

# --- What one build of the toolchain is: its folder and its stamp. ---

# The folder's name carries each source's version (without the epoch, which only orders versions) and a short
# hash of the whole stamp: work trees whose recipes differ each keep their own folder instead of rebuilding in
# turn.
toolchain_name() {
    local p name=win64 hash
    for p in "${sources[@]}"; do
        name+="-${p/qt6-/qt}${version[$p]#*:}"
    done
    hash=$(stamp_text | sha256sum)
    echo "$name-${hash:0:8}"
}

package_version() {
    dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none
}

# Everything the built files depend on: the sources, the compilers, the host Qt whose tools generate code, the
# MinGW zlib, and the recipe itself (the build functions as bash prints them, so comments and messages are left
# out, and the compiler settings).
stamp_text() {
    local p
    for p in "${sources[@]}"; do
        echo "source $p ${version[$p]}"
    done
    echo "compiler $(package_version g++-mingw-w64-x86-64-posix)"
    echo "host-qt $(package_version qt6-base-dev)"
    echo "mingw-zlib $(package_version libz-mingw-w64-dev)"
    local recipe
    recipe=$( (declare -f "${build_steps[@]}" cmake_install qt_cmake_install write_minizip_build; cat "$compilers") |
        sha256sum)
    echo "recipe ${recipe%% *}"
}

# --- The build steps, in order; each leaves a mark, so an interrupted run goes on where it stopped. ---

build_steps=(fetch_sources build_qtbase build_qtserialport build_minizip build_xlsxwriter build_translations)

fetch_sources() {
    rm -rf "$work/src"
    mkdir -p "$work/src"
    # A source list read long ago may name a version the archive no longer holds.
    (cd "$work/src" && logged "$dir/log/fetch" apt_private apt-get -q source "${sources[@]}") ||
        { echo "fetching failed; --refresh reads the source lists anew" >&2; return 1; }
    rm -f "$work/src"/*.tar.* "$work/src"/*.dsc
}

source_dir() {
    echo "$work/src/$1-${version[$1]#*:}" | sed 's/-[^-]*$//'
}

# Configures, builds and installs one CMake source into the prefix, in a build folder removed afterwards.
cmake_install() {
    local name=$1 src=$2
    shift 2
    local build=$work/build/$name
    rm -rf "$build"
    logged "$dir/log/$name.configure" cmake -S "$src" -B "$build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$compilers" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
    logged "$dir/log/$name.build" cmake --build "$build" --parallel "$jobs"
    logged "$dir/log/$name.install" cmake --install "$build"
    rm -rf "$build"
}

# A Qt module, with the host's Qt for the code generators (moc, rcc, uic), which are of the same version.
qt_cmake_install() {
    cmake_install "$@" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
}

# The modules and plugins the programs load, and no more. Debian's source lacks wintab.h (tablet events), and
# the Windows platform plugin of 6.4 does not compile without OpenGL.
build_qtbase() {
    qt_cmake_install qtbase "$(source_dir qt6-base)" \
        -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_openssl=OFF -DFEATURE_system_zlib=ON
}

build_qtserialport() {
    qt_cmake_install qtserialport "$(source_dir qt6-serialport)" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
}

# zlib's source builds minizip with autotools; the five files of the library need only this. The headers go to
# include/minizip, as Debian installs them, beside a copy of the MinGW zlib's two headers that they include.
write_minizip_build() {
    cat >"$1/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(minizip VERSION 1.2.13 LANGUAGES C)
find_package(ZLIB REQUIRED)
add_library(minizip SHARED ioapi.c iowin32.c mztools.c unzip.c zip.c)
target_link_libraries(minizip PRIVATE ZLIB::ZLIB)
set_target_properties(minizip PROPERTIES WINDOWS_EXPORT_ALL_SYMBOLS ON)
install(TARGETS minizip RUNTIME DESTINATION bin ARCHIVE DESTINATION lib)
install(FILES crypt.h ioapi.h iowin32.h mztools.h unzip.h zip.h DESTINATION include/minizip)
install(FILES ${ZLIB_INCLUDE_DIRS}/zlib.h ${ZLIB_INCLUDE_DIRS}/zconf.h DESTINATION include)
file(WRITE ${CMAKE_BINARY_DIR}/minizip.pc "prefix=\${pcfiledir}/../..
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: minizip
Description: Minizip zip file manipulation library
Version: ${PROJECT_VERSION}
Requires: zlib
Libs: -L\${libdir} -lminizip
Cflags: -I\${includedir}/minizip -I\${includedir}
")
install(FILES ${CMAKE_BINARY_DIR}/minizip.pc DESTINATION lib/pkgconfig)
EOF
}

build_minizip() {
    local src
    src=$(source_dir zlib)/contrib/minizip
    write_minizip_build "$src"
    cmake_install minizip "$src"
}

# Against the minizip above, as Debian builds it, so that the program holds one copy of minizip's functions.
build_xlsxwriter() {
    cmake_install xlsxwriter "$(source_dir libxlsxwriter)" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=ON -DUSE_SYSTEM_MINIZIP=ON
}

# Qt's Chinese catalogues of the two modules that show text (qt_zh_CN.qm only names others, some not built).
build_translations() {
    local src ts
    src=$(source_dir qt6-translations)/translations
    mkdir -p "$prefix/translations"
    for ts in qtbase_zh_CN qtserialport_zh_CN; do
        /usr/lib/qt6/bin/lrelease -silent "$src/$ts.ts" -qm "$prefix/translations/$ts.qm"
    done
}

# --- The run. ---

if [ "$mode" = print ]; then
    if [ -f "$apt_dir/sources.list.d/debian-sources.sources" ] && read_versions; then
        dir=$cache_root/$(toolchain_name)
        if [ -f "$dir/stamp" ] && [ "$(cat "$dir/stamp")" = "$(stamp_text)" ]; then
            echo "$dir/prefix"
            exit 0
        fi
    fi
    echo "no finished Windows toolchain: run scripts/windows-toolchain.sh" >&2
    exit 1
fi

scripts/deps.sh "${host_packages[@]}"
step_done "packages"
if [ "$refresh" -eq 1 ] || ! [ -f "$apt_dir/sources.list.d/debian-sources.sources" ] || ! read_versions; then
    update_source_lists
    read_versions || { echo "Debian's source lists name no ${sources[*]}" >&2; exit 1; }
fi
step_done "source lists"

dir=$cache_root/$(toolchain_name)
work=$dir/work
prefix=$dir/prefix
wanted=$(stamp_text)
# Two runs at once (two work trees) build one folder in turn: the second finds it done.
mkdir -p "$cache_root"
exec 8>"$dir.lock"
flock 8
if [ -f "$dir/stamp" ] && [ "$(cat "$dir/stamp")" = "$wanted" ]; then
    echo "Windows toolchain ready: $prefix"
    exit 0
fi
# A half-built folder of the same recipe goes on; any other is built anew.
if ! [ -f "$dir/stamp.partial" ] || [ "$(cat "$dir/stamp.partial")" != "$wanted" ]; then
    rm -rf "$dir"
    mkdir -p "$work/done"
    echo "$wanted" >"$dir/stamp.partial"
fi
echo "building the Windows toolchain in $dir with $jobs jobs"
for step in "${build_steps[@]}"; do
    if ! [ -f "$work/done/$step" ]; then
        "$step"
        touch "$work/done/$step"
    fi
    step_done "$step"
done
rm -rf "$work"
mv "$dir/stamp.partial" "$dir/stamp"
echo "== Windows toolchain: $SECONDS s, $(du -sh "$dir" | cut -f1): $prefix"
