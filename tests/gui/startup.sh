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
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
[[ $WIDTH -eq 637 && $HEIGHT -eq 526 ]] || fail "window is ${WIDTH}x${HEIGHT}"
cx=$((X + WIDTH / 2)); cy=$((Y + HEIGHT / 2))
((cx >= sw / 2 - 1 && cx <= sw / 2 + 1 && cy >= sh / 2 - 1 && cy <= sh / 2 + 1)) \
  || fail "window centre $cx,$cy is not the screen centre of ${sw}x${sh}"

import -window root "$shots/startup.png"

wmctrl -i -c "$APP_WIN"
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"

leftovers=$(find "$APP_HOME" -mindepth 1 -not -path "$APP_HOME/.cache*" | head)
[[ -z $leftovers ]] || fail "files left behind: $leftovers"
echo "startup: ok"
