#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The real window on a Wayland compositor, as the other tests check it on
# X11: the outline in every panel state, the drag, the menus after a drag,
# the grey bar and clicks outside the outline, the clipboard, and each way
# to close. weston runs nested in this test's own X server: xdotool input
# reaches its clients and the root window shows what it draws. weston places
# a new window where it likes, and tells where through its debug interface.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

export WAYLAND_DISPLAY=orvaldi-test

# Left, top, right and bottom of the first view of role $1 owned by process $2.
view_of() {
  weston-debug scene-graph 2>/dev/null | awk -v tag="role $1, PID $2," '
    index($0, tag) { found = 1; next }
    found && /position:/ { gsub(/[(),]/, " "); print $2, $3, $5, $6; exit }'
}
# Sets wx, wy to the top-left corner of process $1's window, if it has one.
find_window() { read -r wx wy _ _ < <(view_of xdg_toplevel "$1") && [[ -n $wy ]]; }
window_at() { # pid x y
  find_window "$1" || { echo "no window" >&2; return 1; }
  [[ $wx -eq $2 && $wy -eq $3 ]] || { echo "the window is at $wx,$wy" >&2; return 1; }
}
popup_at() { # x,y from the window
  local x y
  read -r x y _ _ < <(view_of xdg_popup "$APP_PID") || { echo "no menu" >&2; return 1; }
  [[ $((x - wx)),$((y - wy)) == "$1" ]] || { echo "menu at $((x - wx)),$((y - wy))" >&2; return 1; }
}
no_popup() { [[ -z $(view_of xdg_popup "$APP_PID") ]]; }

shot=$GUI_TMP/shot.png
grab() { import -window root "$shot"; }
rgb() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:; }
# The caption bar at window point 230,7 of the window at $1,$2: grey or blue.
bar_is() {
  local r g b
  grab
  read -r r g b < <(rgb $(($2 + 230)) $(($3 + 7)))
  case $1 in
    grey) ((b - r < 10 && r - b < 10)) ;;
    blue) ((b - r > 40)) ;;
  esac || { echo "the bar at $(($2 + 230)),$(($3 + 7)) is $r,$g,$b" >&2; return 1; }
}

# The pointer rests where no state of the window has a control or a point
# under test, and weston draws it into every picture.
park() { xdotool mousemove $((wx + 600)) $((wy + 300)); }
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; park; }

# Starts the program and waits for its window, painted and active. Under
# AddressSanitizer leaks are not looked for here: Qt 6.4's Wayland plug-in
# keeps protocol objects and the clipboard's data past exit, as a bare Qt
# window does; the X11 tests look for the program's own.
app_log=$GUI_TMP/app.log
GUI_LOGS+=("$app_log")
launch() {
  QT_QPA_PLATFORM=wayland ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    gui_spawn "$exe" >>"$app_log" 2>&1
  APP_PID=$GUI_PID
  wait_until 30 "window of the program on the compositor" find_window "$APP_PID"
  park
  wait_until 20 "new window painted active" bar_is blue "$wx" "$wy"
}

# A drag on the caption bar, pressed at 150,15 and moved in $1 steps by
# $2,$3. The compositor follows the pointer only once the program has asked
# it to, which weston's protocol log shows.
moves_asked() { grep -c 'xdg_toplevel@[0-9]*\.move(' "$GUI_TMP/protocol.log" || true; }
more_moves_than() { (($(moves_asked) > $1)); }
drag() {
  local steps=$1 dx=$2 dy=$3 cmd=() i asked
  for ((i = 0; i < steps; i++)); do cmd+=(mousemove_relative -- $((dx / steps)) $((dy / steps))); done
  asked=$(moves_asked)
  xdotool mousemove $((wx + 150)) $((wy + 15)) mousedown 1
  wait_until 20 "move asked by a press on the caption bar" more_moves_than "$asked"
  xdotool "${cmd[@]}" mouseup 1
}

cat >"$GUI_TMP/weston.ini" <<'INI'
[core]
idle-time=0

[shell]
background-color=0xff204080
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
INI
gui_start_x
GUI_LOGS+=("$GUI_TMP/weston.log")
gui_spawn weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1200 --height=950 \
  --debug --config="$GUI_TMP/weston.ini" >"$GUI_TMP/weston.log" 2>&1
weston_pid=$GUI_PID
desktop_up() {
  gui_alive "$weston_pid" || { echo "weston ended" >&2; return 1; }
  [[ $(weston-debug scene-graph 2>/dev/null) == *"background for output"* ]]
}
wait_until 30 "desktop of weston" desktop_up
gui_spawn weston-debug proto >"$GUI_TMP/protocol.log" 2>&1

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
bar_is blue 400 400 || fail "the window below did not take the focus"
click 100 170
wait_until 20 "blue caption bar once the window is active again" bar_is blue 400 200
gui_stop "$other_pid"

# --- Copy reaches other clients through the compositor's clipboard.
click 190 93    # Nome Random
click 285 140   # lower panel: all four now
click 261 260   # copy
copied=$GUI_TMP/copied
# wl-paste is bounded: it waits on the compositor, which is under test too.
pasted() { timeout 10 wl-paste --no-newline >"$copied" && [[ -s $copied ]]; }
wait_until 30 "text to paste from the compositor's clipboard" pasted
lines=$(grep -c $'\r$' "$copied" || true)
[[ $lines -eq 20 ]] || fail "clipboard holds $lines CR LF lines, not 20"
[[ $(tail -c 2 "$copied" | od -An -tx1 | tr -d ' ') == 0d0a ]] || fail "clipboard text does not end with CR LF"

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
