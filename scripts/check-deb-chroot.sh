#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Installs the Debian package on a clean Debian 12 system (a fresh chroot,
# nothing of the build inside) and starts the installed program on a
# virtual X server. Needs root and the network to Debian's mirror; slow, so
# it is not part of the test command.
#   bash scripts/check-deb-chroot.sh build/orvaldi_*.deb
set -euo pipefail
deb=$(readlink -f "$1")
root=${CHROOT:-/tmp/orvaldi-chroot}
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
if [[ ! -x $root/usr/bin/apt-get ]]; then
  rm -rf "$root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
mount --bind /proc "$root/proc"
trap 'umount "$root/proc" || true' EXIT
cp "$deb" "$root/tmp/"
chroot "$root" bash -c "
  set -euo pipefail
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq /tmp/$(basename "$deb") xvfb xauth x11-utils >/dev/null
  dpkg -s orvaldi | grep -E '^(Status|Version)'
  ls /usr/share/applications/test.orvaldi.Orvaldi.desktop /usr/share/icons/hicolor/*/apps/test.orvaldi.Orvaldi.png
  xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    orvaldi & app=\$!
    for i in \$(seq 50); do xwininfo -root -tree | grep -q \"\\\"Orvaldi\\\"\" && break; sleep 0.2; done
    xwininfo -root -tree | grep \"\\\"Orvaldi\\\"\"
    kill \$app
  '
"
echo "the package installs and the program starts on a clean system"
