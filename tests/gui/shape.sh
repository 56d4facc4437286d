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
xsetroot -solid '#204080'
gui_start_app "$exe"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
wx=$X; wy=$Y

shot=$(mktemp --suffix=.png)
take() { sleep 0.4; import -window root "$shot"; cp "$shot" "$shots/shape-$1.png"; }
# Prints "desk" where the desktop colour shows at a window point, else "win".
at() {
  local c
  c=$(convert "$shot" -format "%[hex:p{$((wx + $1)),$((wy + $2))}]" info:)
  [[ ${c:0:6} == 204080 ]] && echo desk || echo win
}
# main panel, side panel, side plank, lower panel, lower plank, gap, beyond the skin
points=("100 170" "600 170" "325 50" "10 400" "40 185" "325 100" "634 500")
expect() {
  local state=$1; shift
  local i=0
  for want in "$@"; do
    # shellcheck disable=SC2086
    got=$(at ${points[$i]})
    [[ $got == "$want" ]] || fail "state $state: point ${points[$i]} shows $got, expected $want"
    i=$((i + 1))
  done
}
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; xdotool mousemove 0 0; }

take 1
expect 1 win desk desk desk desk desk desk
click 190 93    # Nome Random, while the list is hidden
click 285 140   # lower panel button
take 3
expect 3 win desk desk win win desk desk
# The list made while hidden is painted once shown: dark text on the sheet.
darkest=$(convert "$shot" -crop "170x110+$((wx + 50))+$((wy + 252))" +repage -format '%[fx:int(255*minima.r)]' info:)
((darkest < 100)) || fail "the list shows no text after the lower panel opened"
click 285 51    # side panel button
take 4
expect 4 win win win win win desk desk
click 287 16    # all-panels caption button
take 1b
expect 1 win desk desk desk desk desk desk
click 285 51
take 2
expect 2 win win win desk desk desk desk

wmctrl -i -c "$APP_WIN"
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"
echo "shape: ok"
