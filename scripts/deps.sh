#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the program need, only those missing; with package
# names as arguments, those instead.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config clang clang-tidy
    qt6-base-dev qt6-serialport-dev libgl-dev libqt6svg6 dpkg-dev
    libxlsxwriter-dev libminizip-dev python3 python3-openpyxl
    socat xvfb xauth fonts-wqy-microhei fonts-dejavu-core qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
    lintian man-db groff-base poppler-utils pngquant
    mbpoll python3-pymodbus python3-serial python3-serial-asyncio
)
[ $# -eq 0 ] || packages=("$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
