#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Copy and cut reach other programs through the clipboard; the contact links
# reach the desktop's opener (a fake xdg-open that notes what it is given).
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
web=$3
mail=$4
mkdir -p "$shots"

gui_fake_opener

gui_start_wm
gui_start_app "$exe"
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
clipboard_to() { # file: the clipboard's text, once something owns it
  xclip -o -selection clipboard >"$1" 2>/dev/null && [[ -s $1 ]]
}
clipboard_is() { # text
  local now
  now=$(xclip -o -selection clipboard 2>/dev/null) || true
  [[ $now == "$1" ]] || { echo "clipboard: ${now:0:40}" >&2; return 1; }
}
list_empty() { # no text on the list's sheet
  local darkest
  gui_shot
  darkest=$(gui_darkest "$GUI_SHOT" $((X + 50)) $((Y + 252)) 170 110)
  ((darkest > 200)) || { echo "darkest red $darkest" >&2; return 1; }
}
opened_lines() { (($(wc -l <"$GUI_OPENED") == $1)) || { echo "$(wc -l <"$GUI_OPENED") calls" >&2; return 1; }; }

click 190 93     # Nome Random
click 285 140    # lower panel
wait_until 20 "open lower panel" gui_painted $((X + 10)) $((Y + 400))
click 261 260    # copy
copied=$GUI_TMP/copied
wait_until 20 "text on the clipboard after copy" clipboard_to "$copied"
lines=$(grep -c $'\r$' "$copied" || true)
[[ $lines -eq 20 ]] || fail "clipboard holds $lines CR LF lines, not 20"
[[ $(wc -l <"$copied") -eq 20 && $(tail -c 2 "$copied" | od -An -tx1 | tr -d ' ') == 0d0a ]] \
  || fail "clipboard text does not end with CR LF"
grep -qv '^    [^ ]' "$copied" && fail "a clipboard line does not start with four blanks and a name"

# Another program takes the clipboard; xclip serves it until the cut takes it back.
echo "something else" >"$GUI_TMP/else"
gui_spawn xclip -quiet -selection clipboard <"$GUI_TMP/else" >/dev/null 2>&1
xclip_pid=$GUI_PID
wait_until 20 "other text on the clipboard" clipboard_is "something else"
click 261 291    # cut
cut=$GUI_TMP/cut
cut_taken() { clipboard_to "$cut" && ! clipboard_is "something else" 2>/dev/null; }
wait_until 20 "text on the clipboard after cut" cut_taken
cmp -s "$copied" "$cut" || fail "cut put other text on the clipboard than copy"
wait_until 20 "empty list after the cut" list_empty
cp "$GUI_SHOT" "$shots/after-cut.png"
wait_until 20 "end of xclip once the clipboard was taken" not gui_alive "$xclip_pid"

click 285 51     # side panel
wait_until 20 "open side panel" gui_painted $((X + 600)) $((Y + 170))
# One link at a time, so that the two openers cannot swap places.
click 470 126    # mail link
wait_until 20 "call to the opener for the mail link" opened_lines 1
click 480 151    # web link
wait_until 20 "call to the opener for the web link" opened_lines 2
mapfile -t got <"$GUI_OPENED"
[[ ${#got[@]} -eq 2 ]] || fail "opener called ${#got[@]} times: ${got[*]}"
[[ ${got[0]} == "$mail" ]] || fail "mail link opened '${got[0]}', not '$mail'"
[[ ${got[1]} == "$web" ]] || fail "web link opened '${got[1]}', not '$web'"
printf '%s\n' "${got[@]}" >"$shots/opened.txt"

wmctrl -i -c "$APP_WIN"
gui_wait_exit
echo "output: ok"
