#!/bin/sh
# Renders the program's drawing as a Windows icon: the sizes Explorer, the taskbar and title bars pick from, the
# largest PNG-compressed as Windows Vista and later read it.
#   make-icon.sh DRAWING.svg OUT.ico
set -eu
svg=$1
ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 16 20 24 32 40 48 64 256; do
    rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$svg"
done
icotool -c -o "$ico.new" "$work/16.png" "$work/20.png" "$work/24.png" "$work/32.png" "$work/40.png" \
    "$work/48.png" "$work/64.png" --raw="$work/256.png"
mv "$ico.new" "$ico"
