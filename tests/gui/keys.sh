#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Every key of the README's table, typed with xdotool, and its effect seen
# from outside: the window's shape, the clipboard, the windows that open.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

# No printer: printing ends in the error box whatever queues the machine has.
export CUPS_SERVER=$GUI_TMP/no-cups.sock

shape() { xwininfo -shape -id "$APP_WIN" | sed -n 's/.*Window shape extents: *\([0-9]*x[0-9]*\).*/\1/p'; }
shape_is() { local now; now=$(shape); [[ $now == "$1" ]] || { echo "shape $now" >&2; return 1; }; }
windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }
windows_are() { local n; n=$(windows); ((n == $1)) || { echo "$n windows" >&2; return 1; }; }
# A box or dialog has the keyboard: keys typed now reach it, not the window.
box_active() { windows_are 2 && not gui_active "$APP_WIN" 2>/dev/null; }
unmapped() { xwininfo -id "$APP_WIN" | grep -q IsUnMapped; }
clip() { xclip -o -selection clipboard 2>/dev/null; }
clip_lines() { local n; n=$(clip | grep -c $'\r$') || true; ((n == $1)) || { echo "the clipboard holds $n lines" >&2; return 1; }; }
clip_is() { local now; now=$(clip) || true; [[ $now == "$1" ]] || { echo "clipboard: ${now:0:40}" >&2; return 1; }; }
# Another program owns the clipboard with TEXT until the window takes it.
clip_pid=
set_clip() {
  [[ -z $clip_pid ]] || gui_stop "$clip_pid"
  printf '%s' "$1" >"$GUI_TMP/clip"
  gui_spawn xclip -quiet -selection clipboard <"$GUI_TMP/clip" >/dev/null 2>&1
  clip_pid=$GUI_PID
  wait_until 20 "'$1' on the clipboard" clip_is "$1"
}
# A part of the window as it looks now, as text to compare.
look() { eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"; import -window root -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage txt:- | md5sum; }
changed() { [[ $(look "$@") != "$before" ]]; }
keys() { xdotool key --clearmodifiers "$@"; }

gui_start_wm
gui_start_app "$exe"
gui_activate "$APP_WIN"
wait_until 20 "320x180 shape at start" shape_is 320x180

# --- Nome Random: Return and the keypad's Enter each give a new name.
for k in Return KP_Enter; do
  before=$(look 131 47 116 14)
  keys "$k"
  wait_until 20 "new name after $k" changed 131 47 116 14
done

# --- The list length: + and - (main and keypad), the wheel over the count box.
# Ctrl+C opens the lower panel (the key opens the panel first) and copies.
count_is() { # n: a new list, copied
  set_clip none; keys Return; keys ctrl+c
  wait_until 20 "list of $1 names on the clipboard ($2)" clip_lines "$1"
}
count_is 20 "start"
wait_until 20 "lower panel opened by ctrl+c" shape_is 320x410
keys plus; count_is 21 "plus"
keys KP_Add KP_Add; count_is 23 "keypad plus"
keys minus KP_Subtract minus; count_is 20 "minus"
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
xdotool mousemove $((X + 30)) $((Y + 91)) click 4 click 4 click 4
count_is 23 "wheel up three notches"
xdotool mousemove $((X + 60)) $((Y + 91)) click 5
count_is 22 "wheel down over the arrows"
xdotool mousemove $((X + 200)) $((Y + 300)) click 5 click 5
count_is 22 "wheel over the list"
keys minus minus

# --- Copy keeps a selection of a text box.
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
xdotool mousemove $((X + 150)) $((Y + 53)) click 1
keys ctrl+a; set_clip none; keys ctrl+c
copied_name() { local c; c=$(clip) || true; [[ $c != none && $c =~ ^[^[:space:]]+$ ]] || { echo "copied '${c:0:40}'" >&2; return 1; }; }
wait_until 20 "name on the clipboard after ctrl+c with the name selected" copied_name
keys Return   # a new name: the field has no selection any more
set_clip none; keys ctrl+c
wait_until 20 "list copied by ctrl+c once the selection was gone" clip_lines 20

# --- Cut: the list on the clipboard, then empty.
set_clip none; keys ctrl+x
wait_until 20 "list on the clipboard after ctrl+x" clip_lines 20
# An empty list copies nothing: the other program keeps the clipboard.
set_clip none; keys ctrl+c
hold_for 1 "the other program's clipboard after ctrl+c on the list that ctrl+x emptied" clip_is none

# --- Save and print open their windows; Escape and Return close them.
keys F8; wait_until 20 "lower panel closed by F8" shape_is 320x180
keys ctrl+s
wait_until 20 "save dialog opened by ctrl+s" box_active
wait_until 20 "lower panel opened by ctrl+s" shape_is 320x410
xdotool key Escape; wait_until 20 "closing of the save dialog by Escape" windows_are 1
keys F8; wait_until 20 "lower panel closed by F8" shape_is 320x180
keys ctrl+p
wait_until 20 "box shown by ctrl+p (no printer here)" box_active
wait_until 20 "lower panel opened by ctrl+p" shape_is 320x410
xdotool key Return; wait_until 20 "closing of the printing box by Return" windows_are 1

# --- Panels: F8 lower, F9 side, F11 all.
keys F8; wait_until 20 "lower panel closed by F8" shape_is 320x180
keys F9; wait_until 20 "side panel opened by F9" shape_is 630x180
keys F8; wait_until 20 "lower panel opened by F8 with the side panel" shape_is 630x410
keys F9; wait_until 20 "side panel closed by F9" shape_is 320x410
keys F11; wait_until 20 "all panels opened by F11" shape_is 630x410
keys F11; wait_until 20 "all panels closed by F11" shape_is 320x180

# --- The style menu: F4 and Alt+Down open it, the arrows and Return choose.
downs=(Down Down Down Down Down)   # five styles on from the one in use, then three
for k in F4 alt+Down; do
  before=$(look 14 133 137 13)
  keys "$k"; wait_until 20 "style menu opened by $k" windows_are 2
  xdotool key Escape; wait_until 20 "closing of the style menu by Escape" windows_are 1
  ! changed 14 133 137 13 || fail "Escape changed the style"
  keys "$k"; wait_until 20 "style menu opened by $k" windows_are 2
  xdotool key "${downs[@]}" Return
  wait_until 20 "closing of the style menu by Return" windows_are 1
  wait_until 20 "new style chosen by $k" changed 14 133 137 13
  downs=(Down Down Down)
done
import -window root "$shots/keys-style.png"

# --- The window menu: Shift+F10 and the Menu key; help F1.
for k in shift+F10 Menu; do
  keys "$k"; wait_until 20 "window menu opened by $k" windows_are 2
  xdotool key Escape; wait_until 20 "closing of the window menu by Escape" windows_are 1
done
# With the list holding the focus, Menu still opens the window menu (under
# the icon), not the list's own menu.
menu_under_icon() {
  local w at
  eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
  for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    [[ $w == "$APP_WIN" ]] && continue
    at=$(xwininfo -id "$w" | sed -n 's/.*-geometry [0-9]*x[0-9]*+\([0-9]*\)+\([0-9]*\).*/\1,\2/p')
    [[ $at == "$((X + 5)),$((Y + 28))" ]] && return 0
  done
  echo "no menu at $((X + 5)),$((Y + 28)) (last at $at)" >&2; return 1
}
keys F8; wait_until 20 "lower panel opened by F8" shape_is 320x410
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
xdotool mousemove $((X + 100)) $((Y + 300)) click 1 mousemove $((X + 600)) $((Y + 500))
keys Menu; wait_until 20 "window menu opened by Menu from the list" menu_under_icon
xdotool key Escape; wait_until 20 "closing of the window menu by Escape" windows_are 1
keys F8; wait_until 20 "lower panel closed by F8" shape_is 320x180
keys F1
wait_until 20 "help box opened by F1" box_active
xdotool search --onlyvisible --name '^Informazione$' >/dev/null || fail "the help box is not titled Informazione"
xdotool key Return; wait_until 20 "closing of the help box by Return" windows_are 1

# --- Minimise with Ctrl+M, back from the window system.
keys ctrl+m; wait_until 20 "window minimised by ctrl+m" unmapped
wmctrl -i -a "$APP_WIN"; wait_until 20 "window back on screen" gui_mapped "$APP_WIN"
gui_activate "$APP_WIN"

# --- Close: Ctrl+Q, and the window menu's Chiudi from the keyboard.
keys ctrl+q
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "ctrl+q gave exit code $APP_EXIT"
gui_start_app "$exe"
gui_activate "$APP_WIN"
keys shift+F10; wait_until 20 "window menu opened by shift+F10" windows_are 2
xdotool key Up Return
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "Chiudi from the keyboard gave exit code $APP_EXIT"
echo "keys: ok"
