#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Each window's title, as the window system has it, is exactly its caption:
# nothing appended to the help box, the save dialog or the main window.
source "$(dirname "$0")/lib.sh"
exe=$1

gui_start_wm
xsetroot -solid black
gui_start_app "$exe"
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"

# Both the window manager's name and the old one.
title_is() { # window expected
  local net old
  net=$(xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
  old=$(xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')
  [[ $net == "$2" && $old == "$2" ]] || fail "window titled '$net' / '$old', not '$2'"
}
# The window of ours, other than the main one, that appears within 10 s.
second_window() { # what we asked for
  local w
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --pid "$APP_PID" --name . | grep -vx "$APP_WIN" | head -n1 || true)
    [[ -n $w ]] && { echo "$w"; return 0; }
    sleep 0.1
  done
  fail "no window appeared for: $1"
}
gone() { # window
  for _ in $(seq 100); do xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0; sleep 0.1; done
  fail "window $1 did not close"
}

title_is "$APP_WIN" Orvaldi

xdotool mousemove $((X + 255)) $((Y + 16)) click 1      # help
box=$(second_window help)
title_is "$box" Informazione
xdotool key Return
gone "$box"
# The main window takes clicks again once it is the active one.
for _ in $(seq 100); do [[ $(xdotool getactivewindow 2>/dev/null) == "$APP_WIN" ]] && break; sleep 0.1; done
[[ $(xdotool getactivewindow) == "$APP_WIN" ]] || fail "the main window did not become active again"

# The lower panel, then its save button once the panel shows (the root's
# black shows where the panel is closed).
xdotool mousemove $((X + 285)) $((Y + 140)) click 1
for _ in $(seq 30); do
  [[ $(import -window root -crop "1x1+$((X + 100))+$((Y + 300))" -depth 8 txt:- | tail -n1) != *"#000000"* ]] && break
  sleep 0.1
done
xdotool mousemove $((X + 261)) $((Y + 318)) click 1
dialog=$(second_window save)
title_is "$dialog" "Salva come"
xdotool key Escape
gone "$dialog"

wmctrl -i -c "$APP_WIN"; gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"
echo "titles: ok"
