#!/bin/sh
# Writes the installer's file lists for every file under a folder: the install commands to one file, and to
# another the uninstall commands that remove exactly those files and then their folders, deepest first, each only
# once it is empty. So an uninstall takes away what was installed and never a file that a user put there.
#   nsis-file-lists.sh SOURCE_DIR INSTALL_LIST UNINSTALL_LIST
set -eu
src=$1
install_list=$2
uninstall_list=$3
cd "$src"
# NSIS reads "$" as the start of a variable: a literal one is "$$".
nsis_path() {
    printf '%s' "$1" | sed 's|^\./||; s|/|\\|g; s|\$|$$|g'
}
: >"$install_list"
: >"$uninstall_list"
find . -type d | LC_ALL=C sort | while read -r d; do
    if [ "$d" = . ]; then
        echo 'SetOutPath "$INSTDIR"' >>"$install_list"
    else
        printf 'SetOutPath "$INSTDIR\\%s"\n' "$(nsis_path "$d")" >>"$install_list"
    fi
    find "$d" -maxdepth 1 -type f | LC_ALL=C sort | while read -r f; do
        # The source side is read as it is written; only the installed side is an NSIS string.
        printf 'File "/oname=%s" "%s/%s"\n' "$(nsis_path "$(basename "$f")")" "$PWD" "${f#./}" >>"$install_list"
        printf 'Delete "$INSTDIR\\%s"\n' "$(nsis_path "$f")" >>"$uninstall_list"
    done
done
find . -mindepth 1 -type d | LC_ALL=C sort -r | while read -r d; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(nsis_path "$d")" >>"$uninstall_list"
done
