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
nomi_files=(./usr/bin/orvaldi-nomi ./usr/share/man/man1/orvaldi-nomi.1.gz
            ./usr/share/bash-completion/completions/orvaldi-nomi)
for f in ./usr/bin/orvaldi ./usr/share/man/man1/orvaldi.1.gz ./usr/share/applications/test.orvaldi.Orvaldi.desktop \
         ./usr/share/metainfo/test.orvaldi.Orvaldi.metainfo.xml "${nomi_files[@]}"; do
  grep -qxF "$f" "$work/files" || fail "$f is not installed"
done
# Printing support is a module the program loads from its own folder.
grep -qE '^\./usr/lib/([^/]+/)?orvaldi/orvaldi-printer\.so$' "$work/files" || fail "the printing module is not installed"
for size in 16 32 48 64 128 256; do
  icon="$work/stage/usr/share/icons/hicolor/${size}x${size}/apps/test.orvaldi.Orvaldi.png"
  [[ -f $icon ]] || fail "no ${size}px icon"
  [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] || fail "the ${size}px icon has another size"
done
desktop-file-validate "$work/stage/usr/share/applications/test.orvaldi.Orvaldi.desktop"
grep -qx 'Icon=test.orvaldi.Orvaldi' "$work/stage/usr/share/applications/test.orvaldi.Orvaldi.desktop"
grep -qx 'Comment=Generatore di nomi casuali per GDR' "$work/stage/usr/share/applications/test.orvaldi.Orvaldi.desktop"
appstreamcli validate --no-net "$work/stage/usr/share/metainfo/test.orvaldi.Orvaldi.metainfo.xml"

# orvaldi-nomi: runs from where it is installed; its manual page formats
# without a warning; its completion offers the styles.
"$work/stage/usr/bin/orvaldi-nomi" -s elfi -n 3 -e 1 | grep -c . | grep -qx 3 || fail "orvaldi-nomi does not run"
for page in orvaldi.1 orvaldi-nomi.1 orvaldi-stile.5; do
  name=${page%.*} section=${page##*.}
  file="$work/stage/usr/share/man/man$section/$page.gz"
  gzip -t "$file" || fail "the manual page $page is not gzipped"
  zcat "$file" | head -n 5 | grep -q "^\.TH ${name^^} $section " || fail "the manual page $page has no title line"
  [[ -z $(zcat "$file" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1) ]] || fail "the manual page $page has warnings"
done
# The example styles are documentation, each one a style that loads.
for example in "$work"/stage/usr/share/doc/orvaldi/esempi/*.txt; do
  [[ -f $example ]] || fail "no example style is installed"
  "$work/stage/usr/bin/orvaldi-nomi" --verifica "$example" >/dev/null || fail "$(basename "$example") does not load"
done
got=$(bash -c 'source "$1"; COMP_WORDS=(orvaldi-nomi --stile el); COMP_CWORD=2; _orvaldi_nomi; echo "${COMPREPLY[*]}"' \
  _ "$work/stage/usr/share/bash-completion/completions/orvaldi-nomi")
[[ $got == elfi ]] || fail "completion of --stile el gave '$got'"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/orvaldi_*.deb)
[[ $(basename "$deb") == "orvaldi_${version}_${arch}.deb" ]] || fail "package named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6printsupport6 libasound2 qt6-qpa-plugins fonts-liberation2; do
  [[ $depends == *"$need"* ]] || fail "the package does not depend on $need"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "the package does not recommend qt6-wayland"
# List to a file first: grep -q closing a pipe early kills dpkg-deb's tar.
dpkg-deb -c "$deb" >"$work/contents"
grep -qF './usr/share/applications/test.orvaldi.Orvaldi.desktop' "$work/contents" || fail "desktop entry missing from the package"
for f in "${nomi_files[@]}"; do
  grep -qF " $f" "$work/contents" || fail "$f missing from the package"
done
# Lintian finds no error in the package; its warnings are listed for people.
lintian --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
if grep -q '^E: ' "$work/lintian"; then fail "lintian reports errors"; fi
grep -qx 'License: GPL-3.0-or-later' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/orvaldi/copyright) \
  || fail "the copyright file does not carry the licence"
echo "install: ok"
