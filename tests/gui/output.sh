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

fake=$(mktemp -d)
opened="$fake/opened"
cat >"$fake/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
SCRIPT
chmod +x "$fake/xdg-open"
export PATH="$fake:$PATH"

gui_start_wm
gui_start_app "$exe"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.4; }

click 190 93     # Nome Random
click 285 140    # lower panel
click 261 260    # copy
copied=$(mktemp); xclip -o -selection clipboard >"$copied"
lines=$(grep -c $'\r$' "$copied" || true)
[[ $lines -eq 20 ]] || fail "clipboard holds $lines CR LF lines, not 20"
[[ $(wc -l <"$copied") -eq 20 && $(tail -c 2 "$copied" | od -An -tx1 | tr -d ' ') == 0d0a ]] \
  || fail "clipboard text does not end with CR LF"
grep -qv '^    [^ ]' "$copied" && fail "a clipboard line does not start with four blanks and a name"

echo "something else" | xclip -selection clipboard; sleep 0.2
click 261 291    # cut
cut=$(mktemp); xclip -o -selection clipboard >"$cut"
cmp -s "$copied" "$cut" || fail "cut put other text on the clipboard than copy"
import -window root "$shots/after-cut.png"
darkest=$(convert "$shots/after-cut.png" -crop "170x110+$((X + 50))+$((Y + 252))" +repage -format '%[fx:int(255*minima.r)]' info:)
((darkest > 200)) || fail "the list still shows text after the cut"

click 285 51     # side panel
click 470 126    # mail link
click 480 151    # web link
sleep 0.5
mapfile -t got <"$opened"
[[ ${#got[@]} -eq 2 ]] || fail "opener called ${#got[@]} times: ${got[*]}"
[[ ${got[0]} == "$mail" ]] || fail "mail link opened '${got[0]}', not '$mail'"
[[ ${got[1]} == "$web" ]] || fail "web link opened '${got[1]}', not '$web'"
printf '%s\n' "${got[@]}" >"$shots/opened.txt"

wmctrl -i -c "$APP_WIN"
gui_wait_exit
echo "output: ok"
