#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Every key of the README's table, typed with xdotool, and its effect seen
# from outside: the window's shape, the clipboard, the windows that open.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
# No printer: printing ends in the error box whatever queues the machine has.
export CUPS_SERVER=$XDG_RUNTIME_DIR/no-cups.sock
work=$(mktemp -d)
cleanup() {
  [[ -n ${APP_PID:-} ]] && kill "$APP_PID" 2>/dev/null
  [[ -n ${GUI_WM_PID:-} ]] && kill "$GUI_WM_PID" 2>/dev/null
  rm -rf "$work" "$XDG_RUNTIME_DIR" "${APP_HOME:-}" "${APP_HOME:-x}.log"
}
trap cleanup EXIT

# Polls a condition for up to five seconds.
until_true() {
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
shape() { xwininfo -shape -id "$APP_WIN" | sed -n 's/.*Window shape extents: *\([0-9]*x[0-9]*\).*/\1/p'; }
shape_is() { [[ $(shape) == "$1" ]]; }
windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }
windows_are() { [[ $(windows) -eq $1 ]]; }
# A box or dialog has the keyboard: keys typed now reach it, not the window.
box_active() { [[ $(windows) -eq 2 && $(xdotool getactivewindow) != "$APP_WIN" ]]; }
mapped() { xwininfo -id "$APP_WIN" | grep -q IsViewable; }
unmapped() { xwininfo -id "$APP_WIN" | grep -q IsUnMapped; }
clip() { xclip -o -selection clipboard 2>/dev/null; }
clip_lines() { [[ $(clip | grep -c $'\r$') -eq $1 ]]; }
clip_is() { [[ $(clip) == "$1" ]]; }
set_clip() { printf '%s' "$1" | xclip -selection clipboard; sleep 0.2; }
# A part of the window as it looks now, as text to compare.
look() { eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"; import -window root -crop "$3x$4+$((X + $1))+$((Y + $2))" +repage txt:- | md5sum; }
changed() { [[ $(look "$@") != "$before" ]]; }
keys() { xdotool key --clearmodifiers "$@"; }

gui_start_wm
gui_start_app "$exe"
xdotool windowactivate --sync "$APP_WIN"
until_true shape_is 320x180 || fail "start: shape $(shape)"

# --- Nome Random: Return and the keypad's Enter each give a new name.
for k in Return KP_Enter; do
  before=$(look 131 47 116 14)
  keys "$k"
  until_true changed 131 47 116 14 || fail "$k gave no new name"
done

# --- The list length: + and - (main and keypad), the wheel over the count box.
# Ctrl+C opens the lower panel (the key opens the panel first) and copies.
count_is() { # n: a new list, copied
  set_clip none; keys Return; keys ctrl+c
  until_true clip_lines "$1" || fail "$2: the list has $(clip | grep -c $'\r$') lines, not $1"
}
count_is 20 "start"
until_true shape_is 320x410 || fail "ctrl+c did not open the lower panel: $(shape)"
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
copied_name() { local c; c=$(clip); [[ $c != none && $c =~ ^[^[:space:]]+$ ]]; }
until_true copied_name || fail "ctrl+c with the name selected copied '$(clip)', not the name"
keys Return   # a new name: the field has no selection any more
set_clip none; keys ctrl+c
until_true clip_lines 20 || fail "ctrl+c after the selection was gone did not copy the list"

# --- Cut: the list on the clipboard, then empty.
set_clip none; keys ctrl+x
until_true clip_lines 20 || fail "ctrl+x did not put the list on the clipboard"
set_clip none; keys ctrl+c; sleep 0.5
clip_is none || fail "the list was not empty after ctrl+x"

# --- Save and print open their windows; Escape and Return close them.
keys F8; until_true shape_is 320x180 || fail "F8 did not close the lower panel"
keys ctrl+s
until_true box_active || fail "ctrl+s opened no save dialog"
until_true shape_is 320x410 || fail "ctrl+s did not open the lower panel"
xdotool key Escape; until_true windows_are 1 || fail "the save dialog stayed"
keys F8; until_true shape_is 320x180 || fail "F8 did not close the lower panel"
keys ctrl+p
until_true box_active || fail "ctrl+p showed no box (no printer here)"
until_true shape_is 320x410 || fail "ctrl+p did not open the lower panel"
xdotool key Return; until_true windows_are 1 || fail "the printing box stayed"

# --- Panels: F8 lower, F9 side, F11 all.
keys F8; until_true shape_is 320x180 || fail "F8: $(shape)"
keys F9; until_true shape_is 630x180 || fail "F9: $(shape)"
keys F8; until_true shape_is 630x410 || fail "F8 with the side panel: $(shape)"
keys F9; until_true shape_is 320x410 || fail "F9 closing: $(shape)"
keys F11; until_true shape_is 630x410 || fail "F11 opening all: $(shape)"
keys F11; until_true shape_is 320x180 || fail "F11 closing all: $(shape)"

# --- The style menu: F4 and Alt+Down open it, the arrows and Return choose.
downs=(Down Down Down Down Down)   # F4 picks the fifth style, Alt+Down the third
for k in F4 alt+Down; do
  before=$(look 14 133 137 13)
  keys "$k"; until_true windows_are 2 || fail "$k opened no menu"
  xdotool key Escape; until_true windows_are 1 || fail "Escape did not close the style menu"
  ! changed 14 133 137 13 || fail "Escape changed the style"
  keys "$k"; until_true windows_are 2 || fail "$k opened no menu"
  xdotool key "${downs[@]}" Return
  until_true windows_are 1 || fail "Return did not close the style menu"
  until_true changed 14 133 137 13 || fail "choosing by $k did not change the style"
  downs=(Down Down Down)
done
import -window root "$shots/keys-style.png"

# --- The window menu: Shift+F10 and the Menu key; help F1.
for k in shift+F10 Menu; do
  keys "$k"; until_true windows_are 2 || fail "$k opened no window menu"
  xdotool key Escape; until_true windows_are 1 || fail "Escape did not close the window menu"
done
keys F1
until_true box_active || fail "F1 opened no help"
xdotool search --onlyvisible --name '^Informazione$' >/dev/null || fail "the help box is not titled Informazione"
xdotool key Return; until_true windows_are 1 || fail "the help box stayed"

# --- Minimise with Ctrl+M, back from the window system.
keys ctrl+m; until_true unmapped || fail "ctrl+m did not minimise"
wmctrl -i -a "$APP_WIN"; until_true mapped || fail "the window did not come back"
xdotool windowactivate --sync "$APP_WIN"

# --- Close: Ctrl+Q, and the window menu's Chiudi from the keyboard.
keys ctrl+q
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "ctrl+q gave exit code $APP_EXIT"
gui_start_app "$exe"
xdotool windowactivate --sync "$APP_WIN"
keys shift+F10; until_true windows_are 2 || fail "shift+F10 opened no window menu"
xdotool key Up Return
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "Chiudi from the keyboard gave exit code $APP_EXIT"
APP_PID=
echo "keys: ok"
