# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The Wayland tests' compositor: weston nested in the test's own X server
# (input faked on the X server reaches its clients through it and the root
# window shows what it draws), its protocol log, where it put which surface,
# and its pointer kept where the X pointer is. Sourced after lib.sh.

export WAYLAND_DISPLAY=orvaldi-test
WESTON_PROTO=$GUI_TMP/protocol.log

# weston_start: the X server (once), weston on a 1200x950 output in the
# screen's top left corner, its protocol log, and its pointer at the output's
# centre.
weston_start() {
  cat >"$GUI_TMP/weston.ini" <<'INI'
[core]
idle-time=0

[input-method]
# No keyboard on screen: it pops up over the window when a text box takes the focus.
path=

[shell]
background-color=0xff204080
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
INI
  [[ -n ${GUI_X_PID:-} ]] || { gui_start_x; gui_start_input; GUI_LOGS+=("$GUI_TMP/weston.log"); }
  gui_spawn weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1200 --height=950 \
    --debug --config="$GUI_TMP/weston.ini" >"$GUI_TMP/weston.log" 2>&1
  WESTON_PID=$GUI_PID
  wait_until 30 "desktop of weston" weston_desktop_up
  gui_spawn weston-debug proto >"$WESTON_PROTO" 2>&1
  wait_until 20 "protocol log of weston" test -s "$WESTON_PROTO"
  weston_sync_pointer 600 475
}
# weston_stop: stops weston and what was started after it.
weston_stop() {
  while [[ ${GUI_PIDS[-1]} != "$WESTON_PID" ]]; do gui_stop "${GUI_PIDS[-1]}"; done
  gui_stop "$WESTON_PID"
}
weston_desktop_up() {
  gui_alive "$WESTON_PID" || { echo "weston ended" >&2; return 1; }
  [[ $(weston-debug scene-graph 2>/dev/null) == *"background for output"* ]]
}

# view_of ROLE PID: left, top, right and bottom of the first view of role ROLE owned by process PID.
view_of() {
  weston-debug scene-graph 2>/dev/null | awk -v tag="role $1, PID $2," '
    index($0, tag) { found = 1; next }
    found && /position:/ { gsub(/[(),]/, " "); print $2, $3, $5, $6; exit }'
}
# views_of ROLE PID: how many views of role ROLE process PID has.
views_of() { weston-debug scene-graph 2>/dev/null | grep -c "role $1, PID $2," || true; }
# find_window PID: sets wx, wy to the top-left corner of process PID's window, if it has one.
find_window() { read -r wx wy _ _ < <(view_of xdg_toplevel "$1") && [[ -n $wy ]]; }

# weston_pointer [LINE]: prints where weston's pointer is: its cursor's place
# plus the hot spot of the latest cursor a client set after line LINE of the
# protocol log.
weston_pointer() {
  local hot left top
  hot=$(tail -n +"$((${1:-0} + 1))" "$WESTON_PROTO" |
    sed -n 's/.*\.set_cursor([^,]*, [^,]*, \(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2/p' | tail -n1)
  [[ -n $hot ]] || { echo "no cursor set" >&2; return 1; }
  read -r left top < <(weston-debug scene-graph 2>/dev/null | awk '
    /role wl_pointer-cursor,/ { found = 1; next }
    found && /position:/ { gsub(/[(),]/, " "); print $2, $3; exit }') || true
  [[ -n $top ]] || { echo "no cursor on the output" >&2; return 1; }
  read -r hx hy <<<"$hot"
  echo "$((left + hx)) $((top + hy))"
}
# weston_pointer_at X Y [LINE]: succeeds when weston's pointer is at X,Y.
weston_pointer_at() {
  local at
  at=$(weston_pointer "${3:-}") || return 1
  [[ $at == "$1 $2" ]] || { echo "weston's pointer is at ${at/ /,}" >&2; return 1; }
}
# weston_synced: succeeds when weston's pointer is where the X pointer is.
weston_synced() {
  local X Y
  eval "$(xdotool getmouselocation --shell)"
  weston_pointer_at "$X" "$Y"
}

# weston_sync_pointer X Y: puts both pointers at X,Y of the output.
# weston's X11 backend moves its pointer by the X pointer's motion relative
# to the last place it knows, clamped to the output, and takes the X
# pointer's own place only when it enters weston's window from outside. Its
# pointer starts at 0,0, so until such an entry every move the test fakes,
# which jumps inside the window, lands it elsewhere, and a click there reaches
# whatever lies under it. A drag held beyond the output's edge, where weston
# clamps and X does not, puts them apart the same way.
weston_sync_pointer() {
  local from
  from=$(wc -l <"$WESTON_PROTO")
  # Below and right of the output the X screen has room to leave through.
  gui_input "move 1279 1023" "move $1 $2"
  wait_until 20 "weston's pointer at $1,$2" weston_pointer_at "$1" "$2" "$from"
}

# --- The program on weston.

popup_at() { # x,y from the window
  local x y
  read -r x y _ _ < <(view_of xdg_popup "$APP_PID") || { echo "no menu" >&2; return 1; }
  [[ $((x - wx)),$((y - wy)) == "$1" ]] || { echo "menu at $((x - wx)),$((y - wy))" >&2; return 1; }
}
no_popup() { [[ -z $(view_of xdg_popup "$APP_PID") ]]; }

shot=$GUI_TMP/shot.png
grab() { import -window root "$shot"; }
rgb() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:; }
# The caption bar at window point 230,7 of the window at $2,$3: grey or blue.
bar_is() {
  local c r g b
  c=$(gui_colours $(($2 + 230)) $(($3 + 7)))
  r=$((16#${c:0:2})) g=$((16#${c:2:2})) b=$((16#${c:4:2}))
  case $1 in
    grey) ((b - r < 10 && r - b < 10)) ;;
    blue) ((b - r > 40)) ;;
  esac || { echo "the bar at $(($2 + 230)),$(($3 + 7)) is $r,$g,$b" >&2; return 1; }
}

# The pointer rests where no state of the window has a control or a point
# under test, and weston draws it into every picture.
park() { gui_input "move $((wx + 600)) $((wy + 300))"; }
click() { gui_input "move $((wx + $1)) $((wy + $2))" "down 1" "up 1"; park; }

# Starts the program and waits for its window, painted and active. Under
# AddressSanitizer leaks are not looked for here: Qt 6.4's Wayland plug-in
# keeps protocol objects and the clipboard's data past exit, as a bare Qt
# window does; the X11 tests look for the program's own.
app_log=$GUI_TMP/app.log
GUI_LOGS+=("$app_log")
launch() { # [EXE], by default $exe; sets APP_PID, wx and wy
  local from
  from=$(wc -l <"$WESTON_PROTO")
  QT_QPA_PLATFORM=wayland ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    gui_spawn "${1:-$exe}" >>"$app_log" 2>&1
  APP_PID=$GUI_PID
  wait_until 30 "window of the program on the compositor" find_window "$APP_PID"
  wait_until 20 "the compositor's first frame with the window" first_frame_shown "$from"
  park
  wait_until 20 "new window painted active" bar_is blue "$wx" "$wy"
}
# first_frame_shown LINE: weston has drawn the first buffer of the window that
# a client made after line LINE of the protocol log, as the frame callback
# sent with that buffer says. Until it has, weston gives a click there to
# what lay below, and the screen may still show an earlier compositor's
# picture of a window in the same place.
first_frame_shown() {
  tail -n +"$(($1 + 1))" "$WESTON_PROTO" | awk '
    !client && /rq xdg_surface@[0-9]*\.get_toplevel\(/ { client = $4 }
    client && !cb && $4 == client && match($0, /\.frame\(new id wl_callback@[0-9]+\)/) {
      cb = substr($0, RSTART + 26, RLENGTH - 27) }
    cb && $4 == client && index($0, " ev wl_callback@" cb ".done(") { found = 1; exit }
    END { exit !found }' || { echo "no frame shown yet" >&2; return 1; }
}

# A drag on the caption bar, pressed at 150,15 and moved in $1 steps by
# $2,$3. The compositor follows the pointer only once the program has asked
# it to, which weston's protocol log shows.
moves_asked() { grep -c 'xdg_toplevel@[0-9]*\.move(' "$WESTON_PROTO" || true; }
more_moves_than() { (($(moves_asked) > $1)); }
drag() {
  local steps=$1 dx=$2 dy=$3 cmd=() i asked
  for ((i = 0; i < steps; i++)); do cmd+=(mousemove_relative -- $((dx / steps)) $((dy / steps))); done
  asked=$(moves_asked)
  xdotool mousemove $((wx + 150)) $((wy + 15)) mousedown 1
  wait_until 20 "move asked by a press on the caption bar" more_moves_than "$asked"
  xdotool "${cmd[@]}" mouseup 1
}

