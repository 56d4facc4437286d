#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# orvaldi-nomi finds own styles by name in the folders the shell's environment
# gives it: a program run by a JavaScript engine sees a made-up environment
# unless it is handed the real one.
# Arguments: the command that runs the program (an emulator may come first).
set -uo pipefail
prog=("$@")
examples=$(cd "$(dirname "$0")/../../docs/stili" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
check() { # name, condition already evaluated as $?
  if [[ $2 -eq 0 ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1" >&2; fi
}

mkdir -p "$work/xdg/orvaldi/stili" "$work/home/.local/share/orvaldi/stili" "$work/empty"
cp "$examples/mercanti.txt" "$work/xdg/orvaldi/stili/bottegai.txt"
cp "$examples/briganti.txt" "$work/home/.local/share/orvaldi/stili/banditi.txt"
"${prog[@]}" -s "$examples/mercanti.txt" -n 6 -e 41 >"$work/mercanti" 2>/dev/null
"${prog[@]}" -s "$examples/briganti.txt" -n 6 -e 41 >"$work/briganti" 2>/dev/null

XDG_DATA_HOME=$work/xdg HOME=$work/empty XDG_DATA_DIRS=$work/empty \
  "${prog[@]}" -s bottegai -n 6 -e 41 >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err && -s $work/out ]] && cmp -s "$work/out" "$work/mercanti"
check "a style in XDG_DATA_HOME by name" $?

env -u XDG_DATA_HOME HOME="$work/home" XDG_DATA_DIRS="$work/empty" \
  "${prog[@]}" -s banditi -n 6 -e 41 >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err && -s $work/out ]] && cmp -s "$work/out" "$work/briganti"
check "a style in ~/.local/share by name" $?

XDG_DATA_HOME=$work/empty HOME=$work/empty XDG_DATA_DIRS=$work/xdg \
  "${prog[@]}" -s bottegai -n 6 -e 41 >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err ]] && cmp -s "$work/out" "$work/mercanti"
check "a style in XDG_DATA_DIRS by name" $?

# Where the environment names no folder that holds it, the name is unknown.
XDG_DATA_HOME=$work/empty HOME=$work/empty XDG_DATA_DIRS=$work/empty \
  "${prog[@]}" -s bottegai -n 6 -e 41 >"$work/out" 2>"$work/err"
[[ $? -eq 2 && ! -s $work/out ]] && grep -q 'bottegai' "$work/err"
check "a name in no folder" $?

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
