#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The screen reader itself on the real window: what Orca says as the panel
# keys open and close the panels, read from its debug file, where it writes
# everything it speaks as a SPEECH OUTPUT line.
source "$(dirname "$0")/lib.sh"
exe=$1

# Orca refuses to start beside another Orca of the same user, whatever its
# display. Another run of this test on the machine (two checkouts tested at
# once) is waited for, by a lock on Orca's own program file held by a process
# of its own, so that nothing the test starts keeps it; the user's own screen
# reader skips the test (exit code 77).
held=$GUI_TMP/orca-lock-held
gui_spawn flock -o -w 240 /usr/bin/orca sh -c ': >"$0"; exec setpriv --pdeathsig TERM -- sleep infinity' "$held"
lock_pid=$GUI_PID
orca_free() { [[ -e $held ]] || { gui_alive "$lock_pid" || echo "another run of this test kept Orca for 240 s" >&2; return 1; }; }
wait_until 250 "Orca free of another run of this test" orca_free
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "orca: skipped, another Orca of this user is running"
  exit 77
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Orca would start a speech server that outlives the test and might talk
# aloud; refused, Orca goes on and still writes what it would say.
export SPEECHD_CMD=/bin/false

keys() { xdotool key --clearmodifiers "$@"; }
spoken() { grep -a -o "SPEECH OUTPUT: '[^']*" "$GUI_TMP/orca.log" | cut -d"'" -f2; }
said() { # TEXT: Orca has said TEXT, as a whole line or within one
  spoken | grep -qF "$1" || { echo "Orca last said: $(spoken | tail -n 3 | tr '\n' '|')" >&2; return 1; }
}

gui_start_wm
gui_start_bus
# Qt keeps a copy of each key it hands to a listening screen reader until
# the reader answers; Ctrl+Q ends the program before Orca has, and that copy
# is left behind at exit, inside Qt. Leak checks stay on in every other test.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" gui_start_app "$exe"
gui_activate "$APP_WIN"
# Orca runs its user's customisations file at start: there its debug file
# is made to write each line at once, not a block at a time, so the test
# reads what Orca says as it says it.
prefs=$GUI_TMP/orca-prefs
mkdir -p "$prefs"
cat >"$prefs/orca-customizations.py" <<'PY'
from orca import debug
debug.debugFile.reconfigure(line_buffering=True)
PY
GUI_LOGS+=("$GUI_TMP/orca.out" "$GUI_TMP/orca.log")
gui_spawn orca --user-prefs="$prefs" --debug-file="$GUI_TMP/orca.log" >"$GUI_TMP/orca.out" 2>&1
# Whether Orca speaks of the window as it starts depends on which of the two
# reached the accessibility bus first; it is ready once it follows the window.
wait_until 60 "Orca following the window" grep -aq 'Setting active script: Orvaldi' "$GUI_TMP/orca.log"

# Each key's message differs from those before it, so each is seen said anew.
keys F8; wait_until 20 "'Finestra sottostante aperta' said after F8" said "Finestra sottostante aperta"
keys F9; wait_until 20 "'Finestra a fianco aperta' said after F9" said "Finestra a fianco aperta"
keys F11; wait_until 20 "'Tutte le finestre chiuse' said after F11" said "Tutte le finestre chiuse"

keys ctrl+q
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "ctrl+q gave exit code $APP_EXIT"
echo "orca: ok"
