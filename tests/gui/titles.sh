#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Each window's title, as the window system has it, is exactly its caption:
# nothing appended to the help box, the save dialog or the main window.
source "$(dirname "$0")/lib.sh"
exe=$1

gui_start_wm
gui_start_app "$exe"
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"

# Both the window manager's name and the old one.
title_is() { # window expected
  local net old
  net=$(xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
  old=$(xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p')
  [[ $net == "$2" && $old == "$2" ]] || fail "window titled '$net' / '$old', not '$2'"
}
# Sets SECOND to the window of ours other than the main one, once there is one.
second_shows() {
  SECOND=$(xdotool search --onlyvisible --pid "$APP_PID" --name . | grep -vx "$APP_WIN" | head -n1)
}

title_is "$APP_WIN" Orvaldi

xdotool mousemove $((X + 255)) $((Y + 16)) click 1      # help
wait_until 20 "window for help" second_shows
box=$SECOND
title_is "$box" Informazione
xdotool key Return
wait_until 20 "closing of the help box" not gui_mapped "$box"
# The main window takes clicks again once it is the active one.
wait_until 20 "main window active again" gui_active "$APP_WIN"

# The lower panel, then its save button once the panel shows (the desktop
# shows where the panel is closed).
xdotool mousemove $((X + 285)) $((Y + 140)) click 1
wait_until 20 "open lower panel" gui_painted $((X + 100)) $((Y + 300))
xdotool mousemove $((X + 261)) $((Y + 318)) click 1
wait_until 20 "save dialog" second_shows
dialog=$SECOND
title_is "$dialog" "Salva come"
xdotool key Escape
wait_until 20 "closing of the save dialog" not gui_mapped "$dialog"

wmctrl -i -c "$APP_WIN"; gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"
echo "titles: ok"
