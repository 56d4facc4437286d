#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Windows hidden again and again while weston answers their frames
# (frame_race.cpp): the program's wait for the frame a window is owed keeps
# Qt 6.4's Wayland plug-in from freeing a frame callback twice, which
# aborts the program or corrupts its memory.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"
race=$1
weston_start

out=$GUI_TMP/race.txt
GUI_LOGS+=("$out")
# No leak check in this run: libwayland 1.21 loses a surface that a queued
# event still names when its window hides (80 bytes each), and here windows
# hide hundreds of times a second under the pointer.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 QT_QPA_PLATFORM=wayland gui_spawn "$race" 20 >"$out" 2>&1
gui_wait_end 120 "end of the windows' run" "$GUI_PID"
((GUI_EXIT == 0)) || fail "the windows' run ended with exit code $GUI_EXIT"
read -r waited hides < <(sed -n 's/^waited=\([01]\) hides=\([0-9]*\)$/\1 \2/p' "$out") || true
[[ -n ${hides:-} ]] || fail "the windows' run told nothing"
# Fewer hides would not have reached the plug-in's race often enough.
((hides >= 200)) || fail "only $hides windows hidden in 20 s"
echo "windows hidden: $hides (the program waited for frames: $waited)"
