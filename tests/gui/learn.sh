#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The window menu's "Impara uno stile da esempi…" in the real window: by
# keys, the examples picked in the file dialog, the style written into the
# test's own style folder with the bytes orvaldi-nomi writes, chosen, and its
# names copied and read back; the same file again asks before replacing and
# is kept on Escape; then a second file picked after the item is pressed
# through AT-SPI, as a screen reader presses it.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"
here=$(cd "$(dirname "$0")" && pwd)
nomi=$(cd "$(dirname "$exe")/../nomi" && pwd)/orvaldi-nomi
[[ -x $nomi ]] || fail "no orvaldi-nomi beside the program ($nomi)"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
data=$GUI_TMP/data
styles=$data/orvaldi/stili
examples=$GUI_TMP/esempi
mkdir -p "$examples"
cp "$here/../../docs/stili/dune/nomi.txt" "$examples/dune.txt"
grep -v '^//' "$here/../../docs/stili/nordici/femminili.txt" >"$examples/nordiche.txt"

windows_are() { local n; n=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l); ((n == $1)) || { echo "$n windows" >&2; return 1; }; }
keys() { xdotool key --clearmodifiers "$@"; }
clip() { xclip -o -selection clipboard 2>/dev/null; }
# By title alone: with --pid, xdotool takes a window that matches either.
dialog_open() { [[ -n $(xdotool search --onlyvisible --name '^Impara uno stile da esempi$' 2>/dev/null) ]]; }
same_file() { cmp -s "$1" "$2" || { echo "$1 differs from $2" >&2; return 1; }; }
# Every copied line is four blanks and a name of the style that is no
# example: the style's names are all of its texts, drawn without repeats.
names_of_style() { # STYLE EXAMPLES
  local all bad
  all=$GUI_TMP/all-names
  "$nomi" -s "$1" -u -n "$("$nomi" --verifica "$1" | sed -n 's/.*, \([0-9]*\) testi diversi).*/\1/p')" >"$all"
  text=$(clip | tr -d '\r') || true
  (($(grep -c . <<<"$text") == 20)) || { echo "the clipboard holds $(grep -c . <<<"$text") lines" >&2; return 1; }
  bad=$(sed 's/^    //' <<<"$text" | grep -vxFf "$all") && { echo "not of the style: ${bad%%$'\n'*}" >&2; return 1; }
  bad=$(sed 's/^    //' <<<"$text" | grep -ixFf <(grep -v '^//' "$2")) && { echo "an example: ${bad%%$'\n'*}" >&2; return 1; }
  return 0
}
client() { # MODE [FILE]
  gui_spawn /usr/bin/python3 "$here/learn_client.py" "$APP_PID" "$@"
  gui_wait_end 60 "end of the accessibility client" "$GUI_PID"
  ((GUI_EXIT == 0)) || fail "the accessibility client found faults"
}
pick() { # FILE: its name typed in the dialog, which opens in the examples' folder
  client pick "$(basename "$1")"
  wait_until 20 "the file dialog to close" not dialog_open
}

gui_start_wm
gui_start_bus
# The dialog opens in the program's folder: the examples'.
cd "$examples"
XDG_DATA_HOME=$data XDG_DATA_DIRS=$GUI_TMP/system gui_start_app "$exe"
gui_activate "$APP_WIN"

# --- By keys: the window menu, the item's letter, the dialog.
keys shift+F10; wait_until 20 "window menu opened by shift+F10" windows_are 2
keys e
pick "$examples/dune.txt"
"$nomi" --impara "$examples/dune.txt" >"$GUI_TMP/expected.txt" 2>/dev/null
wait_until 20 "the learned style in the style folder" same_file "$styles/dune.txt" "$GUI_TMP/expected.txt"
wait_until 20 "the window alone again" windows_are 1
gui_activate "$APP_WIN"
keys Return ctrl+c
wait_until 20 "20 names of the learned style on the clipboard" names_of_style "$styles/dune.txt" "$examples/dune.txt"
import -window root "$shots/learn-chosen.png"

# --- The same examples again: the box asks, Escape keeps the file.
printf '// a mano\n' >>"$styles/dune.txt"
cp "$styles/dune.txt" "$GUI_TMP/kept.txt"
keys shift+F10; wait_until 20 "window menu opened again" windows_are 2
keys e
pick "$examples/dune.txt"
wait_until 20 "the box that asks before replacing" windows_are 2
import -window root "$shots/learn-replace.png"
keys Escape
wait_until 20 "the box to close" windows_are 1
same_file "$styles/dune.txt" "$GUI_TMP/kept.txt" || fail "the style file changed though the box was answered Annulla"

# --- Through AT-SPI: the item pressed as a screen reader presses it.
gui_activate "$APP_WIN"
client press
pick "$examples/nordiche.txt"
"$nomi" --impara "$examples/nordiche.txt" >"$GUI_TMP/expected.txt" 2>/dev/null
wait_until 20 "the second learned style in the style folder" same_file "$styles/nordiche.txt" "$GUI_TMP/expected.txt"
wait_until 20 "the window alone again" windows_are 1
gui_activate "$APP_WIN"
keys Return ctrl+c
wait_until 20 "20 names of the second learned style on the clipboard" names_of_style "$styles/nordiche.txt" "$examples/nordiche.txt"

keys ctrl+q
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "ctrl+q gave exit code $APP_EXIT"
echo "learn: ok"
