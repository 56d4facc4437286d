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

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No printer: printing ends in the error box whatever queues the machine has.
export CUPS_SERVER=$GUI_TMP/no-cups.sock

gui_fake_opener

gui_start_wm
# The session bus starts the accessibility bus on demand.
gui_start_bus
gui_start_app "$exe"
gui_activate "$APP_WIN"

# The client waits on each effect itself, with deadlines of its own.
gui_spawn /usr/bin/python3 "$(dirname "$0")/atspi_client.py" "$APP_PID" "$APP_WIN" "$GUI_OPENED" "$web" "$mail"
gui_wait_end 180 "end of the accessibility client" "$GUI_PID"
((GUI_EXIT == 0)) || fail "the accessibility client found faults"
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "closing by the accessible action gave exit code $APP_EXIT"
echo "atspi: ok"
