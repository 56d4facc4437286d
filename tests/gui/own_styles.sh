#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Style files in a data folder of the test's own, seen in the style menu of
# the real window: picked by keys, their names copied and read back, a broken
# file a disabled item with its hint (read through AT-SPI, like a screen
# reader, also as the item's description), the menu opened by key on the
# style in use, the program going on, and the file read again once mended.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The program alone gets the data folders: the window manager finds its
# theme in the machine's.
data=$GUI_TMP/data
styles=$data/orvaldi/stili
mkdir -p "$styles"
cat >"$styles/nordici.txt" <<'EOF'
orvaldi
  nome = Nomi nordici
  variante maschile = maschi
  variante femminile = femmine
output
  [maschi]
maschi
  [radice]ulf
  [radice]mund
femmine
  [radice]hild
  [radice]run
radice
  Sig
  Thor
  Ar
EOF
printf 'output\n  [manca]\n' >"$styles/rotto.txt"
cat >"$styles/semplice.txt" <<'EOF'
orvaldi
  nome = Sale & pepe
output
  Bruno
  Nicolò
  Ugo di [luogo]
luogo
  Monte
  Valle
EOF

windows_are() { local n; n=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l); ((n == $1)) || { echo "$n windows" >&2; return 1; }; }
keys() { xdotool key --clearmodifiers "$@"; }
clip() { xclip -o -selection clipboard 2>/dev/null; }
# Every copied line is four blanks and a name the pattern takes (a list of
# another style never passes, so no clearing is needed between lists).
names_are() { # COUNT PATTERN
  local text bad
  text=$(clip | tr -d '\r') || true
  (($(grep -c . <<<"$text") == $1)) || { echo "the clipboard holds $(grep -c . <<<"$text") lines" >&2; return 1; }
  bad=$(grep -vxE "    ($2)" <<<"$text") && { echo "not of the style: ${bad%%$'\n'*}" >&2; return 1; }
  return 0
}
# Picks a style by keys, makes a list and copies it.
pick_and_copy() { # WHAT KEYS...
  local what=$1
  shift
  keys F4; wait_until 20 "style menu opened by F4 for $what" windows_are 2
  xdotool key "$@" Return
  wait_until 20 "style menu closed after picking $what" windows_are 1
  keys Return ctrl+c
}

gui_start_wm
gui_start_bus
XDG_DATA_HOME=$data XDG_DATA_DIRS=$GUI_TMP/system gui_start_app "$exe"
gui_activate "$APP_WIN"

# The client opens the menu by F4, sees which item starts active and closes
# the menu; with a picture to take, it reads the menu too.
client() { # STYLE-IN-USE [PICTURE BROKEN-FILE]
  gui_spawn /usr/bin/python3 "$(dirname "$0")/own_styles_client.py" "$APP_PID" "$@"
  gui_wait_end 120 "end of the accessibility client" "$GUI_PID"
  ((GUI_EXIT == 0)) || fail "the accessibility client found faults"
  wait_until 20 "style menu closed by the client" windows_are 1
  gui_activate "$APP_WIN"
}

# --- The menu through AT-SPI: the items, the disabled one with its hint as
# description and shown on hovering, a picture of it all.
client "Nomi generici" "$shots/own-styles-menu.png" "$styles/rotto.txt"

# --- The arrows move from the style in use: a variant reached past the
# built-in items, the menu opened again on it, then the item after the
# broken one, which the arrows pass.
pick_and_copy "the second variant" Down Down Down Down Down Down Down Down Down Down Down
wait_until 20 "20 names of the second variant on the clipboard" names_are 20 '(Sig|Thor|Ar)(hild|run)'
import -window root "$shots/own-styles-picked.png"
client "Nomi nordici (femminile)"
pick_and_copy "the last style" Down
wait_until 20 "20 names of the last style on the clipboard" names_are 20 'Bruno|Nicolò|Ugo di (Monte|Valle)'

# --- The broken file mended while the program runs: the next opening reads
# it again, starts on the chosen style's new item, and the mended item is
# picked like the others.
printf 'output\n  Ottavio\n  Quinto\n' >"$styles/rotto.txt"
pick_and_copy "the mended file" Up
wait_until 20 "20 names of the mended file on the clipboard" names_are 20 'Ottavio|Quinto'

keys ctrl+q
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "ctrl+q gave exit code $APP_EXIT"
echo "own_styles: ok"
