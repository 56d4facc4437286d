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
gui_start_x
exe=$1
shots=$2
mkdir -p "$shots"

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=orvaldi-test
mkdir "$work/home"
WESTON_PID=
APP_PID=
OTHER_PID=
PROTOCOL_PID=
stop_all() {
  local status=$? pid
  if ((status)) && [[ -s $work/app.log ]]; then
    echo "--- the program's output:" >&2
    cat "$work/app.log" >&2
  fi
  for pid in $APP_PID $OTHER_PID $PROTOCOL_PID $WESTON_PID; do kill "$pid" 2>/dev/null || true; done
  for pid in $APP_PID $OTHER_PID $PROTOCOL_PID $WESTON_PID; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
  gui_cleanup
}
trap stop_all EXIT
trap 'exit 1' TERM INT

# Runs a command until it succeeds, for at most $1 seconds.
until_ok() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS <= deadline)) || return 1
    sleep 0.1
  done
}

# Left, top, right and bottom of the first view of role $1 owned by process $2.
view_of() {
  weston-debug scene-graph 2>/dev/null | awk -v tag="role $1, PID $2," '
    index($0, tag) { found = 1; next }
    found && /position:/ { gsub(/[(),]/, " "); print $2, $3, $5, $6; exit }'
}
# Sets wx, wy to the top-left corner of process $1's window, if it has one.
find_window() { read -r wx wy _ _ < <(view_of xdg_toplevel "$1") && [[ -n $wy ]]; }
window_at() { find_window "$1" && [[ $wx -eq $2 && $wy -eq $3 ]]; }
popup_at() {
  local x y
  read -r x y _ _ < <(view_of xdg_popup "$APP_PID") || return 1
  popup="$((x - wx)),$((y - wy))"
  [[ $popup == "$1" ]]
}
no_popup() { [[ -z $(view_of xdg_popup "$APP_PID") ]]; }

shot=$work/shot.png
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
  esac
}

# The pointer rests where no state of the window has a control or a point
# under test, and weston draws it into every picture.
park() { xdotool mousemove $((wx + 600)) $((wy + 300)); }
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; park; }

# Starts the program and waits for its window, painted and active. Under
# AddressSanitizer leaks are not looked for here: Qt 6.4's Wayland plug-in
# keeps protocol objects and the clipboard's data past exit, as a bare Qt
# window does; the X11 tests look for the program's own.
launch() {
  HOME=$work/home QT_QPA_PLATFORM=wayland ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    "$exe" >>"$work/app.log" 2>&1 &
  APP_PID=$!
  until_ok 10 find_window "$APP_PID" || fail "no window on the compositor"
  park
  until_ok 10 bar_is blue "$wx" "$wy" || fail "the new window is not painted active"
}

# A drag on the caption bar, pressed at 150,15 and moved in $1 steps by
# $2,$3. The compositor follows the pointer only once the program has asked
# it to, which weston's protocol log shows.
moves_asked() { grep -c 'xdg_toplevel@[0-9]*\.move(' "$work/protocol.log" || true; }
more_moves_than() { (($(moves_asked) > $1)); }
drag() {
  local steps=$1 dx=$2 dy=$3 cmd=() i asked
  for ((i = 0; i < steps; i++)); do cmd+=(mousemove_relative -- $((dx / steps)) $((dy / steps))); done
  asked=$(moves_asked)
  xdotool mousemove $((wx + 150)) $((wy + 15)) mousedown 1
  until_ok 5 more_moves_than "$asked" || { xdotool mouseup 1; fail "a press on the caption bar asked no move"; }
  xdotool "${cmd[@]}" mouseup 1
}

cat >"$work/weston.ini" <<'INI'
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
weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1200 --height=950 \
  --debug --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
WESTON_PID=$!
desktop_up() { [[ $(weston-debug scene-graph 2>/dev/null) == *"background for output"* ]]; }
until_ok 15 desktop_up || { cat "$work/weston.log" >&2; fail "weston did not start"; }
weston-debug proto >"$work/protocol.log" 2>&1 &
PROTOCOL_PID=$!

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
    [[ $got == "$want" ]] || { mismatch="point ${points[$i]} shows $got, expected $want"; return 1; }
    i=$((i + 1))
  done
}
expect() {
  local name=$1
  shift
  until_ok 5 shows "$@" || fail "state $name: $mismatch"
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
  until_ok 5 window_at "$APP_PID" $((x0 + dx)) $((y0 + dy)) \
    || fail "drag in $steps steps by $dx,$dy moved the window by $((wx - x0)),$((wy - y0))"
done
park

# --- Menus after the drag open where they do on X11, under what opened them.
click 12 15     # the caption icon
until_ok 5 popup_at 5,28 || fail "window menu at ${popup:-nowhere}, not 5,28 from the window"
grab; cp "$shot" "$shots/wayland-window-menu.png"
xdotool key Escape
until_ok 5 no_popup || fail "window menu did not close"
click 160 139   # style menu button
until_ok 5 popup_at 12,150 || fail "style menu at ${popup:-nowhere}, not 12,150 from the window"
grab; cp "$shot" "$shots/wayland-style-menu.png"
xdotool key Escape
until_ok 5 no_popup || fail "style menu did not close"

# --- A second window of the program: while it has the focus our caption
# bar is grey, and once ours lies above it a click outside our outline
# still reaches it.
drag 1 $((400 - wx)) $((200 - wy))
until_ok 5 window_at "$APP_PID" 400 200 || fail "the window did not move to 400,200"
a_pid=$APP_PID
launch
OTHER_PID=$APP_PID; APP_PID=$a_pid
drag 1 $((400 - wx)) $((400 - wy))
until_ok 5 window_at "$OTHER_PID" 400 400 || fail "the second window did not move to 400,400"
until_ok 5 bar_is grey 400 200 || fail "the caption bar is not grey while another window is active"
cp "$shot" "$shots/wayland-inactive.png"
wx=400; wy=200
click 100 170
until_ok 5 bar_is blue 400 200 || fail "the caption bar is not blue once the window is active again"
# 100,300 of ours is outside the outline, and 100,100 of the other's main panel.
click 100 300
until_ok 5 bar_is grey 400 200 || fail "a click outside the outline did not reach the window below"
bar_is blue 400 400 || fail "the window below did not take the focus"
click 100 170
until_ok 5 bar_is blue 400 200 || fail "the caption bar is not blue once the window is active again"
kill "$OTHER_PID"; wait "$OTHER_PID" || true; OTHER_PID=

# --- Copy reaches other clients through the compositor's clipboard.
click 190 93    # Nome Random
click 285 140   # lower panel: all four now
click 261 260   # copy
copied=$work/copied
timeout 10 wl-paste --no-newline >"$copied" || fail "nothing to paste"
lines=$(grep -c $'\r$' "$copied" || true)
[[ $lines -eq 20 ]] || fail "clipboard holds $lines CR LF lines, not 20"
[[ $(tail -c 2 "$copied" | od -An -tx1 | tr -d ' ') == 0d0a ]] || fail "clipboard text does not end with CR LF"

# --- Each way to close that weston offers ends the program with exit code 0
# (weston binds no key to close a window; Ctrl+Q is the program's own).
close_by() {
  case $1 in
    button) click 305 16 ;;
    menu) click 12 15; until_ok 5 popup_at 5,28 || fail "no window menu to close from"; xdotool key Up Return ;;
    double) xdotool mousemove $((wx + 12)) $((wy + 15)) click --repeat 2 --delay 80 1 ;;
    key) xdotool key ctrl+q ;;
  esac
  gui_wait_exit
  APP_PID=
  [[ $APP_EXIT -eq 0 ]] || fail "closing by $1 gave exit code $APP_EXIT"
}
close_by button
launch; close_by menu
launch; close_by double
launch; close_by key
echo "wayland: ok"
