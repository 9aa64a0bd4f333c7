#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and be tested.
# Does nothing when everything is there already.
set -euo pipefail

packages=(
    build-essential cmake ninja-build clang libclang-rt-14-dev
    qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
    libvips-dev pkg-config libjpeg-turbo-progs
    fonts-liberation fonts-liberation2 fonts-noto-color-emoji fonts-dejavu-core
    xvfb xauth xdotool imagemagick x11-utils
    unicode-cldr-core at-spi2-core python3-pyatspi dbus
    orca speech-dispatcher openbox
    desktop-file-utils appstream dpkg-dev fakeroot file
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
