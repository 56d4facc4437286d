# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Helpers for real-window tests: run under xvfb-run, with openbox managing
# the windows. Source this, then call gui_start_wm.

set -euo pipefail

gui_start_wm() {
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  openbox >/dev/null 2>&1 &
  GUI_WM_PID=$!
  for _ in $(seq 50); do
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "window manager did not start" >&2
  return 1
}

# Starts the program with a private HOME; sets APP_PID and APP_WIN.
gui_start_app() {
  local exe=$1
  APP_HOME=$(mktemp -d)
  HOME=$APP_HOME "$exe" >"$APP_HOME.log" 2>&1 &
  APP_PID=$!
  APP_WIN=$(xdotool search --sync --onlyvisible --pid "$APP_PID" --name '^Orvaldi$' | head -n1)
  [[ -n $APP_WIN ]]
}

# Waits for the program to end; sets APP_EXIT to its exit code.
gui_wait_exit() {
  APP_EXIT=0
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$APP_PID" 2>/dev/null; then
    echo "program did not end" >&2
    kill "$APP_PID"
    return 1
  fi
  wait "$APP_PID" || APP_EXIT=$?
}

fail() { echo "FAIL: $*" >&2; exit 1; }
