#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The real window takes the shape of its open panels: outside the shape the
# desktop shows through, after start-up and after each panel button.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

gui_start_wm
gui_start_app "$exe"
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
wx=$X; wy=$Y

# main panel, side panel, side plank, lower panel, lower plank, gap, beyond the skin
points=("100 170" "600 170" "325 50" "10 400" "40 185" "325 100" "634 500")
shows() { # win|desk for each point: a picture of the screen shows the window or the desktop there
  local i=0 p coords=() colours got
  for p in "${points[@]}"; do coords+=($((wx + ${p% *})) $((wy + ${p#* }))); done
  gui_shot
  mapfile -t colours < <(gui_pixels "$GUI_SHOT" "${coords[@]}")
  for want in "$@"; do
    [[ ${colours[$i]} == "${GUI_DESK#\#}" ]] && got=desk || got=win
    [[ $got == "$want" ]] || { echo "point ${points[$i]} shows $got, expected $want" >&2; return 1; }
    i=$((i + 1))
  done
}
# A window's paint can lag its input: each state is awaited, then kept.
expect() {
  local state=$1; shift
  wait_until 20 "shape of state $state" shows "$@"
  cp "$GUI_SHOT" "$shots/shape-$state.png"
}
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; xdotool mousemove 0 0; }
# The list made while hidden is painted once shown: dark text on the sheet.
list_text() {
  gui_shot
  local darkest
  darkest=$(gui_darkest "$GUI_SHOT" $((wx + 50)) $((wy + 252)) 170 110)
  ((darkest < 100)) || { echo "darkest red $darkest" >&2; return 1; }
}

expect 1 win desk desk desk desk desk desk
click 190 93    # Nome Random, while the list is hidden
click 285 140   # lower panel button
expect 3 win desk desk win win desk desk
wait_until 20 "list text after the lower panel opened" list_text
click 285 51    # side panel button
expect 4 win win win win win desk desk
click 287 16    # all-panels caption button
expect 1b win desk desk desk desk desk desk
click 285 51
expect 2 win win win desk desk desk desk

wmctrl -i -c "$APP_WIN"
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"
echo "shape: ok"
