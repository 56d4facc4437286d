# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Debian packages the project needs; sourced by run.sh and test.sh.
# Installs only what is missing, so running it again costs nothing.

ORVALDI_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-translations-l10n libgl-dev
  libasound2-dev libasound2-plugins libfontconfig-dev fonts-liberation2
)
ORVALDI_TEST_PACKAGES=(
  xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils wmctrl imagemagick
  cups cups-client printer-driver-cups-pdf ghostscript poppler-utils binutils-mingw-w64-x86-64 cpp
  mingw-w64 wine wine64
  pulseaudio pulseaudio-utils sox
  weston qt6-wayland wl-clipboard
  desktop-file-utils appstream dpkg-dev lintian groff-base
  dbus at-spi2-core python3-pyatspi orca
  doctest-dev clang-14 libclang-rt-14-dev
  emscripten node-acorn webp esbuild chromium firefox-esr
)

orvaldi_install() {
  local missing=()
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
