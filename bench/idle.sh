#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Wake-ups of an idle window: context switches of all the program's threads
# per second while nothing happens, Orvaldi next to the bare Qt window, on a
# virtual X server with a window manager and a session bus, as on a desktop.
# Then Orvaldi again while the credits ticker types (side panel just opened).
#   bash bench/idle.sh [build folder] [seconds idle, 30 for figures]
set -euo pipefail
build=${1:-build}
secs=${2:-30}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  build=$1; secs=$2
  openbox >/dev/null 2>&1 & wm=$!
  for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
  switches() { # all threads, voluntary and not
    cat /proc/"$1"/task/*/status 2>/dev/null | awk "/ctxt_switches/ { n += \$2 } END { print n }"
  }
  rate() { # pid seconds: wake-ups per second over that time
    local a b
    a=$(switches "$1"); sleep "$2"; b=$(switches "$1")
    awk -v a="$a" -v b="$b" -v s="$2" "BEGIN { printf \"%.1f\", (b - a) / s }"
  }
  start() { # program window-name: sets pid and win
    "$1" >/dev/null 2>&1 & pid=$!
    win=$(xdotool search --sync --onlyvisible --pid "$pid" --name "$2" | head -n1)
    sleep 2 # start-up settles
  }
  printf "%-30s %14s\n" "window" "wake-ups/s"
  start "$build/bench/minimal_window" "^Minimal$"
  printf "%-30s %14s\n" "bare window, idle" "$(rate "$pid" "$secs")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  start "$build/app/orvaldi" "^Orvaldi$"
  printf "%-30s %14s\n" "orvaldi, idle" "$(rate "$pid" "$secs")"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  # The side panel button: the credits are typed out, one character a tick.
  xdotool mousemove $((X + 285)) $((Y + 51)) click 1 mousemove 0 0
  printf "%-30s %14s\n" "orvaldi, ticker typing" "$(rate "$pid" 5)"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  kill "$wm"
' _ "$build" "$secs"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
