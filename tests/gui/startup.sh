#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The program starts centred on the screen, shows its window, and ends with
# exit code 0 when the window system closes it, leaving no files behind.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

gui_start_wm
gui_start_app "$exe"

read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
centred() {
  eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
  [[ $WIDTH -eq 637 && $HEIGHT -eq 526 ]] || { echo "window is ${WIDTH}x${HEIGHT}" >&2; return 1; }
  cx=$((X + WIDTH / 2)); cy=$((Y + HEIGHT / 2))
  ((cx >= sw / 2 - 1 && cx <= sw / 2 + 1 && cy >= sh / 2 - 1 && cy <= sh / 2 + 1)) \
    || { echo "window centre $cx,$cy is not the screen centre of ${sw}x${sh}" >&2; return 1; }
}
wait_until 20 "637x526 window at the screen centre" centred
# The main panel, the one part of the window shown at start.
wait_until 20 "picture in the window" gui_painted $((X + 100)) $((Y + 170))
cp "$GUI_SHOT" "$shots/startup.png"

wmctrl -i -c "$APP_WIN"
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"

leftovers=$(find "$APP_HOME" -mindepth 1 -not -path "$APP_HOME/.cache*" | head)
[[ -z $leftovers ]] || fail "files left behind: $leftovers"
echo "startup: ok"
