#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The real window on a Wayland compositor, as the other tests check it on
# X11: the outline in every panel state, the drag, the menus after a drag,
# the grey bar and clicks outside the outline, the clipboard, the bar after
# a box and a menu in quick turn, and each way to close, on weston nested in
# the test's own X server (weston.sh). weston places a new window where it
# likes, and tells where through its debug interface.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"
exe=$1
shots=$2
mkdir -p "$shots"

window_at() { # pid x y
  find_window "$1" || { echo "no window" >&2; return 1; }
  [[ $wx -eq $2 && $wy -eq $3 ]] || { echo "the window is at $wx,$wy" >&2; return 1; }
}
weston_start

# --- Outline: outside it the compositor's background shows, in each state.
launch
# main panel, side panel, side plank, lower panel, lower plank, gap, beyond the skin
points=("100 170" "600 170" "325 50" "10 400" "40 185" "325 100" "634 500")
shows() {
  local i=0 want got px py r g b
  grab
  for want in "$@"; do
    read -r px py <<<"${points[$i]}"
    read -r r g b < <(rgb $((wx + px)) $((wy + py)))
    [[ "$r $g $b" == "32 64 128" ]] && got=desk || got=win
    [[ $got == "$want" ]] || { echo "point ${points[$i]} shows $got, expected $want" >&2; return 1; }
    i=$((i + 1))
  done
}
expect() {
  local name=$1
  shift
  wait_until 20 "shape of state $name" shows "$@"
  cp "$shot" "$shots/wayland-shape-$name.png"
}
expect 1 win desk desk desk desk desk desk
click 190 93    # Nome Random, while the list is hidden
click 285 140   # lower panel button
expect 3 win desk desk win win desk desk
darkest=$(convert "$shot" -crop "170x110+$((wx + 50))+$((wy + 252))" +repage -format '%[fx:int(255*minima.r)]' info:)
((darkest < 100)) || fail "the list shows no text after the lower panel opened"
click 285 51    # side panel button
expect 4 win win win win win desk desk
click 287 16    # all-panels caption button
expect 1b win desk desk desk desk desk desk
click 285 51
expect 2 win win win desk desk desk desk

# --- Drag: the window follows the pointer exactly, slow or fast, and stays
# on the 1200 x 950 output.
for steps in 10 1 40; do
  x0=$wx; y0=$wy
  dx=160; ((wx + dx <= 1200 - 637)) || dx=-160
  dy=80; ((wy + dy <= 950 - 526)) || dy=-80
  drag "$steps" "$dx" "$dy"
  wait_until 20 "move by $dx,$dy from $x0,$y0 after a drag in $steps steps" window_at "$APP_PID" $((x0 + dx)) $((y0 + dy))
done
park

# --- Menus after the drag open where they do on X11, under what opened them.
click 12 15     # the caption icon
wait_until 20 "window menu at 5,28 from the window" popup_at 5,28
grab; cp "$shot" "$shots/wayland-window-menu.png"
xdotool key Escape
wait_until 20 "closing of the window menu" no_popup
click 160 139   # style menu button
wait_until 20 "style menu at 12,150 from the window" popup_at 12,150
grab; cp "$shot" "$shots/wayland-style-menu.png"
xdotool key Escape
wait_until 20 "closing of the style menu" no_popup

# --- A second window of the program: while it has the focus our caption
# bar is grey, and once ours lies above it a click outside our outline
# still reaches it.
drag 1 $((400 - wx)) $((200 - wy))
wait_until 20 "move of the window to 400,200" window_at "$APP_PID" 400 200
a_pid=$APP_PID
launch
other_pid=$APP_PID; APP_PID=$a_pid
drag 1 $((400 - wx)) $((400 - wy))
wait_until 20 "move of the second window to 400,400" window_at "$other_pid" 400 400
wait_until 20 "grey caption bar while another window is active" bar_is grey 400 200
cp "$shot" "$shots/wayland-inactive.png"
wx=400; wy=200
click 100 170
wait_until 20 "blue caption bar once the window is active again" bar_is blue 400 200
# 100,300 of ours is outside the outline, and 100,100 of the other's main panel.
click 100 300
wait_until 20 "grey caption bar after a click outside the outline reached the window below" bar_is grey 400 200
# Two programs repaint on their own: the one below may turn blue after ours turns grey.
wait_until 20 "blue caption bar on the window below" bar_is blue 400 400
click 100 170
wait_until 20 "blue caption bar once the window is active again" bar_is blue 400 200
gui_stop "$other_pid"

# --- Copy reaches other clients through the compositor's clipboard.
click 190 93    # Nome Random
click 285 140   # lower panel: all four now
# A click lands on the lower panel only once the compositor has its outline.
expect 4b win win win win win desk desk
click 261 260   # copy
copied=$GUI_TMP/copied
# wl-paste is bounded: it waits on the compositor, which is under test too.
pasted() { timeout 10 wl-paste --no-newline >"$copied" && [[ -s $copied ]]; }
wait_until 30 "text to paste from the compositor's clipboard" pasted
lines=$(grep -c $'\r$' "$copied" || true)
[[ $lines -eq 20 ]] || fail "clipboard holds $lines CR LF lines, not 20"
[[ $(tail -c 2 "$copied" | od -An -tx1 | tr -d ' ') == 0d0a ]] || fail "clipboard text does not end with CR LF"

# --- A box closed and a menu opened at once, the style menu or the list's
# own: weston hands the focus back a round trip later, when the menu may
# already be open (or the click may still reach the closing box), and once
# the menu is closed the window must be the active one, its bar blue. The
# second Escape comes after the click, so it closes the menu if one opened.
toplevels() { local n; n=$(views_of xdg_toplevel "$APP_PID"); ((n == $1)) || { echo "$n windows" >&2; return 1; }; }
for round in 1 2 3 4 5 6 7 8 9 10; do
  xdotool key ctrl+s
  wait_until 20 "save dialog" toplevels 2
  if ((round % 2)); then
    gui_input "key Escape" "move $((wx + 160)) $((wy + 139))" "down 1" "up 1"; menu=style
  else
    gui_input "key Escape" "move $((wx + 90)) $((wy + 313))" "down 3" "up 3"; menu="list's own"
  fi
  xdotool key Down Down Down Escape
  wait_until 20 "closing of the save dialog" toplevels 1
  wait_until 20 "closing of the $menu menu" no_popup
  wait_until 20 "blue caption bar once the $menu menu closed with the save dialog (round $round)" bar_is blue "$wx" "$wy"
done

# --- Each way to close that weston offers ends the program with exit code 0
# (weston binds no key to close a window; Ctrl+Q is the program's own).
close_by() {
  case $1 in
    button) click 305 16 ;;
    menu) click 12 15; wait_until 20 "window menu to close from" popup_at 5,28; xdotool key Up Return ;;
    double) xdotool mousemove $((wx + 12)) $((wy + 15)) click --repeat 2 --delay 80 1 ;;
    key) xdotool key ctrl+q ;;
  esac
  gui_wait_exit
  [[ $APP_EXIT -eq 0 ]] || fail "closing by $1 gave exit code $APP_EXIT"
}
close_by button
launch; close_by menu
launch; close_by double
launch; close_by key
echo "wayland: ok"
