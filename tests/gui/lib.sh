# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Helpers for real-window tests: a virtual X server of their own with openbox
# managing the windows, and a session bus for those that need one. Sourcing
# this gives the script a temporary folder ($GUI_TMP, also its HOME,
# XDG_RUNTIME_DIR and TMPDIR) and stops whatever the script started, by PID,
# when it ends: normally, on a failure, or on TERM, INT or HUP. Nothing waits
# for a fixed time: every wait is a poll with a deadline that names what did
# not happen.

set -euo pipefail

GUI_DIR=$(cd "${BASH_SOURCE[0]%/*}" && pwd)
GUI_TMP=$(mktemp -d -t orvaldi-gui.XXXXXX)
# Held while the script or anything it started lives (locked before it takes
# its name). A folder whose lock is free is what a killed run left behind.
exec {GUI_LOCK}>"$GUI_TMP/lock.new"
flock "$GUI_LOCK"
mv "$GUI_TMP/lock.new" "$GUI_TMP/lock"
for dir in "${GUI_TMP%/*}"/orvaldi-gui.*; do
  [[ $dir != "$GUI_TMP" && -O $dir && -f $dir/lock ]] || continue
  flock -n "$dir/lock" true 2>/dev/null && rm -rf "$dir"
done
GUI_PIDS=()     # started by gui_spawn, stopped in reverse order at the end
GUI_LOGS=()     # files whose tails a failure prints
GUI_LOGS_SHOWN=
GUI_ON_EXIT=()  # commands run at the end, last first, before the processes are stopped
GUI_DESK='#204080'
exec {GUI_ERR}>&2  # the script's own stderr, for messages from inside polls

gui_cleanup() {
  local status=$? i
  trap - EXIT ERR
  trap '' TERM INT HUP
  set +e
  # A command that failed outside fail, or a kill, still shows the logs.
  ((status == 0)) || gui_show_logs
  for ((i = ${#GUI_ON_EXIT[@]} - 1; i >= 0; i--)); do eval "${GUI_ON_EXIT[i]}"; done
  for ((i = ${#GUI_PIDS[@]} - 1; i >= 0; i--)); do gui_stop "${GUI_PIDS[i]}"; done
  rm -rf "$GUI_TMP"
  exit "$status"
}
trap gui_cleanup EXIT
# A command that fails outside any check ends the script (set -e): say which
# (once: a command substitution's subshell hears it first).
gui_failed_at() { # STATUS COMMAND FILE LINE
  ((BASH_SUBSHELL == 0)) || return 0
  echo "FAIL: ${3##*/} line $4: \"$2\" ended with $1" >&"$GUI_ERR"
}
set -E
trap 'gui_failed_at $? "$BASH_COMMAND" "${BASH_SOURCE[0]}" "$LINENO"' ERR
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# Nothing the tests start may write into the real home or its XDG folders.
mkdir -m 700 "$GUI_TMP/home" "$GUI_TMP/run"
export HOME=$GUI_TMP/home XDG_RUNTIME_DIR=$GUI_TMP/run TMPDIR=$GUI_TMP
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME

# fail MESSAGE: ends the script, printing MESSAGE and the tails of GUI_LOGS.
fail() {
  echo "FAIL: $*" >&"$GUI_ERR"
  gui_show_logs
  exit 1
}
gui_show_logs() {
  local log
  [[ -z $GUI_LOGS_SHOWN ]] || return 0
  GUI_LOGS_SHOWN=1
  for log in "${GUI_LOGS[@]}"; do
    [[ -s $log ]] && { echo "--- ${log##*/}:"; tail -n 40 "$log"; } >&"$GUI_ERR"
  done
  return 0
}

# gui_now_ms: prints the time in milliseconds, for deadlines.
gui_now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

# wait_until SECONDS WHAT COMMAND...: reruns COMMAND until it succeeds; after SECONDS fails with "WHAT" and COMMAND's last stderr.
wait_until() {
  local limit=$1 what=$2 end why
  shift 2
  end=$(($(gui_now_ms) + limit * 1000))
  while :; do
    "$@" >/dev/null 2>"$GUI_TMP/why" && return 0
    (($(gui_now_ms) < end)) || break
    sleep 0.1
  done
  why=$(tr '\n' ' ' <"$GUI_TMP/why")
  fail "no $what within $limit s${why:+ ($why)}"
}

# hold_for SECONDS WHAT COMMAND...: COMMAND must keep succeeding for SECONDS; fails with "WHAT" the first time it does not.
hold_for() {
  local limit=$1 what=$2 end why
  shift 2
  end=$(($(gui_now_ms) + limit * 1000))
  while (($(gui_now_ms) < end)); do
    if ! "$@" >/dev/null 2>"$GUI_TMP/why"; then
      why=$(tr '\n' ' ' <"$GUI_TMP/why")
      fail "$what did not hold${why:+ ($why)}"
    fi
    sleep 0.1
  done
}

# not COMMAND...: succeeds when COMMAND fails.
not() { ! "$@"; }

# gui_spawn COMMAND...: starts COMMAND in the background, from the script's own shell (not a pipe or $(...)); sets GUI_PID.
# The command gets TERM should the script die without its clean-up.
gui_spawn() {
  setpriv --pdeathsig TERM -- "$@" <&0 &
  GUI_PID=$!
  GUI_PIDS+=("$GUI_PID")
}

# gui_alive PID: succeeds while the process runs (a zombie counts as ended).
gui_alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat:0:1} != Z ]]
}

# gui_stop PID: TERM, then KILL if it has not ended within 10 s; reaps it and forgets it.
gui_stop() {
  local pid=$1 i
  kill -TERM "$pid" 2>/dev/null || true
  for ((i = 0; i < 100; i++)); do gui_alive "$pid" || break; sleep 0.1; done
  gui_alive "$pid" && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  gui_forget "$pid"
}

# gui_forget PID: drops a reaped PID from the list, so that a later process with the same number is safe.
gui_forget() {
  local keep=() p
  for p in "${GUI_PIDS[@]}"; do [[ $p == "$1" ]] || keep+=("$p"); done
  GUI_PIDS=("${keep[@]}")
}

# gui_fake_opener: puts a stand-in xdg-open first on PATH that notes each
# call's arguments, one line a call, in $GUI_OPENED (created empty), so links
# are checked without opening a browser or a mail program.
gui_fake_opener() {
  GUI_OPENED=$GUI_TMP/opened
  mkdir -p "$GUI_TMP/bin"
  : >"$GUI_OPENED"
  cat >"$GUI_TMP/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$GUI_OPENED"
SCRIPT
  chmod +x "$GUI_TMP/bin/xdg-open"
  export PATH="$GUI_TMP/bin:$PATH"
}

# gui_start_input: starts the fake input of fake_input.py on the X server of
# $DISPLAY, which gui_input then drives.
gui_start_input() {
  mkfifo "$GUI_TMP/input.in" "$GUI_TMP/input.out"
  gui_spawn python3 "$GUI_DIR/fake_input.py" "$GUI_TMP/input.in" "$GUI_TMP/input.out"
  exec {GUI_INPUT}>"$GUI_TMP/input.in" {GUI_ANSWER}<"$GUI_TMP/input.out"
}
# gui_input COMMAND...: sends each command (move X Y, down B, up B, key KEYS,
# sleep S) and waits until the X server has carried out all of them.
gui_input() {
  local c reply
  for c in "$@"; do echo "$c" >&"$GUI_INPUT"; done
  for c in "$@"; do
    read -r -t 30 -u "$GUI_ANSWER" reply || fail "no answer from the fake input to '$c'"
    [[ $reply == ok ]] || fail "fake input, $reply"
  done
}
# gui_colours X Y [X Y...]: prints the screen's colour at each point, RRGGBB, one a line.
gui_colours() {
  local reply
  echo "pixel $*" >&"$GUI_INPUT"
  read -r -t 30 -u "$GUI_ANSWER" reply || fail "no answer from the fake input to 'pixel $*'"
  [[ $reply == ok\ * ]] || fail "fake input, $reply"
  printf '%s\n' ${reply#ok }
}
# gui_click X Y [BUTTON]: a click at X,Y of the screen.
gui_click() { gui_input "move $1 $2" "down ${3:-1}" "up ${3:-1}"; }

# gui_start_x: starts a virtual X server of the script's own, 1280x1024; sets DISPLAY.
# The server picks a display that no other server holds and says which, so
# servers started beside it cannot race for a number. -noreset: without it the
# server resets when the readiness probe, its only client, disconnects, and a
# client connecting during that reset is refused.
gui_start_x() {
  unset XAUTHORITY
  GUI_LOGS+=("$GUI_TMP/xvfb.log")
  gui_spawn env -u DISPLAY Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp \
    3>"$GUI_TMP/display" 2>"$GUI_TMP/xvfb.log"
  GUI_X_PID=$GUI_PID
  wait_until 30 "X server" gui_x_ready
}
gui_x_ready() {
  local n
  gui_alive "$GUI_X_PID" || { echo "Xvfb ended" >&2; return 1; }
  n=$(head -n1 "$GUI_TMP/display")
  [[ $n =~ ^[0-9]+$ ]] || return 1
  export DISPLAY=:$n
  xdpyinfo >/dev/null
}

# gui_start_wm: starts the X server, then openbox on a plain desktop of colour GUI_DESK.
# A right or middle press on the desktop opens a menu of openbox's, where
# the next click may start a web browser over the window under test, or end
# openbox: the test's openbox has no desktop menus.
gui_start_wm() {
  [[ -n ${GUI_X_PID:-} ]] || gui_start_x
  GUI_LOGS+=("$GUI_TMP/openbox.log")
  sed '/<context name="Root">/,/<\/context>/d' /etc/xdg/openbox/rc.xml >"$GUI_TMP/openbox.xml"
  gui_spawn openbox --config-file "$GUI_TMP/openbox.xml" >"$GUI_TMP/openbox.log" 2>&1
  GUI_WM_PID=$GUI_PID
  wait_until 20 "window manager" gui_wm_ready
  xsetroot -solid "$GUI_DESK"
}
gui_wm_ready() {
  gui_alive "$GUI_WM_PID" || { echo "openbox ended" >&2; return 1; }
  wmctrl -m
}

# gui_start_bus: starts a private session bus, its socket in $GUI_TMP; sets DBUS_SESSION_BUS_ADDRESS.
gui_start_bus() {
  GUI_LOGS+=("$GUI_TMP/bus.log")
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$GUI_TMP/bus
  gui_spawn dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$GUI_TMP/bus.log" 2>&1
  GUI_BUS_PID=$GUI_PID
  GUI_ON_EXIT+=(gui_stop_bus)
  wait_until 20 "session bus" gui_bus_ready
}
gui_bus_ready() {
  gui_alive "$GUI_BUS_PID" || { echo "dbus-daemon ended" >&2; return 1; }
  gui_bus_call Peer.Ping
}
gui_bus_call() { # METHOD [ARG...]: a call to the bus itself
  local method=$1
  shift
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / "org.freedesktop.DBus.$method" "$@"
}

# gui_stop_bus: stops what was started after the bus (its clients, maybe),
# then the bus and what it started on demand. Those services are none of ours
# (the bus lets them go at start) and end once it has gone, so it is asked
# for their PIDs first, and they are awaited.
gui_stop_bus() {
  local name pid others=() i
  gui_alive "$GUI_BUS_PID" || return 0
  while [[ ${GUI_PIDS[-1]} != "$GUI_BUS_PID" ]]; do gui_stop "${GUI_PIDS[-1]}"; done
  for name in $(gui_bus_call ListNames 2>/dev/null | sed -n 's/^ *string "\(:.*\)"$/\1/p'); do
    pid=$(gui_bus_call GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ {print $2}')
    [[ -n $pid && " ${GUI_PIDS[*]} $$ " != *" $pid "* ]] && others+=("$pid")
  done
  gui_stop "$GUI_BUS_PID"
  for pid in "${others[@]}"; do
    for ((i = 0; i < 100; i++)); do gui_alive "$pid" || break; sleep 0.1; done
    gui_alive "$pid" && { echo "a service of the bus outlived it: $(tr '\0' ' ' <"/proc/$pid/cmdline")" >&"$GUI_ERR"; kill -KILL "$pid"; }
  done
  return 0
}

# gui_window_of PID NAME: prints the first visible window of PID whose title matches NAME.
gui_window_of() {
  local w
  w=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1)
  [[ -n $w ]] && echo "$w"
}

# gui_count_windows PID NAME MIN [MAX]: succeeds when PID shows MIN to MAX (default MIN) visible windows titled NAME.
gui_count_windows() {
  local n
  n=$(xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | wc -l)
  ((n >= $3 && n <= ${4:-$3})) || { echo "$n windows" >&2; return 1; }
}

# gui_start_app EXE: starts the program with a HOME of its own ($APP_HOME); sets APP_PID and, once it shows, APP_WIN.
gui_start_app() {
  APP_HOME=$(mktemp -d -p "$GUI_TMP" app-home.XXXXXX)
  APP_LOG=$APP_HOME.log
  GUI_LOGS+=("$APP_LOG")
  HOME=$APP_HOME gui_spawn "$1" >"$APP_LOG" 2>&1
  APP_PID=$GUI_PID
  wait_until 30 "window of the program" gui_app_window
}
gui_app_window() {
  gui_alive "$APP_PID" || { echo "the program ended" >&2; return 1; }
  APP_WIN=$(gui_window_of "$APP_PID" '^Orvaldi$')
}

# gui_wait_exit: waits for the program to end; sets APP_EXIT to its exit code.
gui_wait_exit() {
  gui_wait_end 20 "end of the program" "$APP_PID"
  APP_EXIT=$GUI_EXIT
}

# gui_wait_end SECONDS WHAT PID: waits for a process that gui_spawn started to end; sets GUI_EXIT to its exit code.
gui_wait_end() {
  wait_until "$1" "$2" not gui_alive "$3"
  GUI_EXIT=0
  wait "$3" || GUI_EXIT=$?
  gui_forget "$3"
}

# gui_active WIN: succeeds when WIN is the active window.
gui_active() {
  local active
  active=$(xdotool getactivewindow 2>/dev/null) || true
  [[ $active == "$1" ]] || { echo "active: ${active:-none}" >&2; return 1; }
}

# gui_activate WIN: asks the window manager to activate WIN until it is.
gui_activate() { wait_until 20 "activation of window $1" gui_ask_active "$1"; }
gui_ask_active() { gui_active "$1" || { xdotool windowactivate "$1"; return 1; }; }

# gui_mapped WIN: succeeds when WIN is on screen.
gui_mapped() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

# gui_shot: takes a picture of the whole screen into $GUI_SHOT.
gui_shot() {
  GUI_SHOT=$GUI_TMP/screen.png
  import -window root "$GUI_SHOT"
}

# gui_pixels FILE X Y [X Y...]: prints the colour of each pixel as six hex digits, one a line (one convert for all).
gui_pixels() {
  local file=$1 format=
  shift
  while (($#)); do format+="%[hex:p{$1,$2}]\n"; shift 2; done
  convert "$file" -format "$format" info: | cut -c1-6
}

# gui_darkest FILE X Y W H: prints the lowest red value (0-255) in a rectangle.
gui_darkest() { convert "$1" -crop "$4x$5+$2+$3" +repage -format '%[fx:int(255*minima.r)]' info:; }

# gui_still X Y W H: succeeds when two pictures of the rectangle taken one after the other are the same.
gui_still() {
  local i
  for i in 1 2; do import -window root -crop "$3x$4+$1+$2" +repage "$GUI_TMP/still-$i.rgb"; done
  cmp -s "$GUI_TMP/still-1.rgb" "$GUI_TMP/still-2.rgb" || { echo "the picture at $1,$2 still changes" >&2; return 1; }
}

# gui_painted X Y: takes a picture and succeeds when the screen at X,Y is not the bare desktop.
gui_painted() {
  gui_shot
  [[ $(gui_pixels "$GUI_SHOT" "$1" "$2") != "${GUI_DESK#\#}" ]] || { echo "desktop at $1,$2" >&2; return 1; }
}
