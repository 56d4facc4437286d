#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Takes the README's screenshot: the real window on a virtual X server, with
# a list of names and all three panels open. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
exe=${ORVALDI_EXE:-build/app/orvaldi}
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  openbox >/dev/null 2>&1 & sleep 0.5
  xsetroot -solid "#2b3a4a"
  "$1" >/dev/null 2>&1 & app=$!
  win=$(xdotool search --sync --onlyvisible --pid "$app" --name "^Orvaldi$" | head -n1)
  sleep 0.7
  eval "$(xdotool getwindowgeometry --shell "$win")"
  click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.3; }
  click 190 93    # Nome Random
  click 287 16    # all panels, credits shown whole
  xdotool mousemove 0 0; sleep 0.5
  import -window root -crop "650x420+$((X - 10))+$((Y - 5))" +repage "$2"
  kill "$app"
' _ "$exe" "$out"
echo "wrote $out"
