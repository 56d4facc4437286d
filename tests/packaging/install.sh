#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Installing puts the program, its launcher entry, its icons and its
# software-centre description where desktops look; the Debian package holds
# the same and names what the program needs at run time.
set -euo pipefail
build=$1
version=$2
arch=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/stage/usr" >/dev/null
(cd "$work/stage" && find . -type f | sort) | tee "$work/files"
for f in ./usr/bin/orvaldi ./usr/share/applications/test.orvaldi.Orvaldi.desktop \
         ./usr/share/metainfo/test.orvaldi.Orvaldi.metainfo.xml; do
  grep -qxF "$f" "$work/files" || fail "$f is not installed"
done
for size in 16 32 48 64 128 256; do
  icon="$work/stage/usr/share/icons/hicolor/${size}x${size}/apps/test.orvaldi.Orvaldi.png"
  [[ -f $icon ]] || fail "no ${size}px icon"
  [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || fail "the ${size}px icon has another size"
done
desktop-file-validate "$work/stage/usr/share/applications/test.orvaldi.Orvaldi.desktop"
grep -qx 'Icon=test.orvaldi.Orvaldi' "$work/stage/usr/share/applications/test.orvaldi.Orvaldi.desktop"
grep -qx 'Comment=Generatore di nomi casuali per GDR' "$work/stage/usr/share/applications/test.orvaldi.Orvaldi.desktop"
appstreamcli validate --no-net "$work/stage/usr/share/metainfo/test.orvaldi.Orvaldi.metainfo.xml"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/orvaldi_*.deb)
[[ $(basename "$deb") == "orvaldi_${version}_${arch}.deb" ]] || fail "package named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6printsupport6 libasound2 qt6-qpa-plugins fonts-liberation2; do
  [[ $depends == *"$need"* ]] || fail "the package does not depend on $need"
done
# List to a file first: grep -q closing a pipe early kills dpkg-deb's tar.
dpkg-deb -c "$deb" >"$work/contents"
grep -qF './usr/share/applications/test.orvaldi.Orvaldi.desktop' "$work/contents" || fail "desktop entry missing from the package"
echo "install: ok"
