#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The window through a real AT-SPI client on a private session bus: the tree
# in each panel state, every action and its effect, read-only text.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
web=$3
mail=$4
mkdir -p "$shots"

# A session bus of our own, which starts the accessibility bus on demand.
if [[ -z ${ORVALDI_OWN_BUS:-} ]]; then
  ORVALDI_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
# No printer: printing ends in the error box whatever queues the machine has.
export CUPS_SERVER=$XDG_RUNTIME_DIR/no-cups.sock

fake=$(mktemp -d)
opened="$fake/opened"
cat >"$fake/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
SCRIPT
chmod +x "$fake/xdg-open"
export PATH="$fake:$PATH"

cleanup() {
  [[ -n ${APP_PID:-} ]] && kill "$APP_PID" 2>/dev/null
  [[ -n ${GUI_WM_PID:-} ]] && kill "$GUI_WM_PID" 2>/dev/null
  rm -rf "$fake" "$XDG_RUNTIME_DIR" "${APP_HOME:-}" "${APP_HOME:-x}.log"
}
trap cleanup EXIT

gui_start_wm
gui_start_app "$exe"
xdotool windowactivate --sync "$APP_WIN"

/usr/bin/python3 "$(dirname "$0")/atspi_client.py" "$APP_PID" "$APP_WIN" "$opened" "$web" "$mail" \
  || fail "the accessibility client found faults"
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "closing by the accessible action gave exit code $APP_EXIT"
APP_PID=
echo "atspi: ok"
