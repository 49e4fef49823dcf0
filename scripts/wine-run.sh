#!/usr/bin/env bash
# Runs a Windows program under Wine (wine64, through Debian's wine wrapper) in a Wine folder of its own (never
# ~/.wine), with the MinGW runtime DLLs and those of the given folders on its DLL search path.
#
#   scripts/wine-run.sh --wine-dir DIR [--dlls DIR[:DIR...]] [--bare] [--locale LOCALE] [--display] [--]
#                       PROGRAM.exe [ARGUMENTS...]
#
#   --wine-dir DIR  the Wine folder (WINEPREFIX); made on first use
#   --dlls DIRS     more folders of DLLs, such as the Windows toolchain's bin
#   --bare          no folder of DLLs at all, not even the MinGW runtime's: a packaged program must find all it
#                   loads in its own folder
#   --locale LOCALE the locale Windows runs in (zh_CN.UTF-8: a Chinese Windows, code page 936); otherwise the
#                   caller's
#   --display       on a virtual X display of its own (xvfb-run), for windows that must be drawn; otherwise the
#                   program has none (console programs, and Qt's offscreen platform, need none)
# Wine's own diagnostics stay quiet unless WINEDEBUG says otherwise: tests compare what the programs print.
set -euo pipefail

wine_dir=""
dlls=""
bare=0
locale=""
display=0
while [ $# -gt 0 ]; do
    case $1 in
    --wine-dir) wine_dir=$2; shift 2 ;;
    --dlls) dlls=$2; shift 2 ;;
    --bare) bare=1; shift ;;
    --locale) locale=$2; shift 2 ;;
    --display) display=1; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
done
if [ -z "$wine_dir" ] || [ $# -eq 0 ]; then
    echo "usage: $0 --wine-dir DIR [--dlls DIRS] [--display] [--] PROGRAM.exe [ARGUMENTS...]" >&2
    exit 2
fi

runtime_dirs=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"):/usr/x86_64-w64-mingw32/lib
path=""
if [ "$bare" -eq 0 ]; then
    IFS=: read -ra dirs <<<"${dlls:+$dlls:}$runtime_dirs"
    for d in "${dirs[@]}"; do
        path+="${path:+;}Z:$(realpath "$d" | tr / '\\')"
    done
fi

export WINEPREFIX
WINEPREFIX=$(realpath -m "$wine_dir")
# Wine links Desktop, Documents and the like to the home folder, and keeps menus and file types there: the
# program gets a home inside the Wine folder, so that nothing it does reaches the user's.
export HOME=$WINEPREFIX/home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
export WINEPATH="$path"
# Wine hands a program none of the QT_ variables (they are meant for the Unix Qt) unless they are named WINEQT_.
for name in $(compgen -e); do
    case $name in QT_*) export "WINE$name=${!name}" ;; esac
done
# Without a console window, Qt sends what it prints (QTest's results among it) to the debugger, not to stdout.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: they would be downloaded, and no program of ours needs them. No menu builder: it would copy
# Start-menu entries and file types that a program makes into the user's own desktop menus.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml=;winemenubuilder.exe=d"

# Programs started at once (ctest -j) share the folder: the first one makes it, the others wait for it.
mkdir -p "$HOME"
exec 9>"$WINEPREFIX/.made.lock"
flock 9
if ! [ -f "$WINEPREFIX/system.reg" ]; then
    wine wineboot --init >/dev/null 2>&1
    wineserver --wait
fi
# A locale this system lacks is made for the Wine folder alone (from the locales package's sources): Wine reads
# the program's arguments and file names in the locale's character set, and falls back to ASCII without it.
if [ -n "$locale" ] && ! locale -a 2>/dev/null | grep -qix "${locale/UTF-8/utf8}"; then
    if ! [ -d "$WINEPREFIX/locale/$locale" ]; then
        mkdir -p "$WINEPREFIX/locale"
        localedef -i "${locale%%.*}" -f UTF-8 "$WINEPREFIX/locale/$locale"
    fi
    export LOCPATH=$WINEPREFIX/locale
fi
flock -u 9
exec 9>&-

# The locale is given to Wine alone: the shells on the way may not have it, and would say so.
wine_env=(env)
[ -z "$locale" ] || wine_env+=("LC_ALL=$locale")
if [ "$display" -eq 1 ]; then
    # Wine's helper processes outlive the program by a moment; the display stays until they are gone.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        bash -c 'status=0; "$@" || status=$?; wineserver --wait; exit $status' wine-run "${wine_env[@]}" wine "$@"
fi
exec env -u DISPLAY "${wine_env[@]}" wine "$@"
