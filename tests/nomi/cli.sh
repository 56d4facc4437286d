#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# orvaldi-nomi from outside, as a shell user runs it: exit codes, what goes to
# standard output and standard error, a full device and a closed pipe.
# Arguments: the command that runs the program (an emulator may come first).
set -uo pipefail
prog=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
check() { # name, condition already evaluated as $?
  if [[ $2 -eq 0 ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1" >&2; fi
}
lines() { [[ -s $1 ]] && awk 'END { print NR }' "$1" || echo 0; }

"${prog[@]}" --aiuto >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err ]] && grep -q '^Uso: orvaldi-nomi' "$work/out"
check "--aiuto" $?
"${prog[@]}" --version >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err ]] && grep -q '^orvaldi-nomi [0-9.]* (tabelle dei nomi [0-9a-f]\{8\})' "$work/out"
check "--version" $?

# Bad input: exit 2, one line on standard error, nothing on standard output.
while IFS= read -r args; do
  # shellcheck disable=SC2086
  "${prog[@]}" $args >"$work/out" 2>"$work/err"
  code=$?
  [[ $code -eq 2 && ! -s $work/out && $(lines "$work/err") -eq 1 ]] && grep -q '^orvaldi-nomi: ' "$work/err"
  check "bad usage: $args (exit $code)" $?
done <<'ROWS'
-s draghi
-n -3
-n venti
--colore rosso
-n
-s locande -u -n 64
ROWS

# Names and the list code: the code goes to standard error, the list to
# standard output, and the code brings the same list back.
"${prog[@]}" -s elfi -n 5 -c >"$work/list" 2>"$work/err"
[[ $? -eq 0 && $(lines "$work/list") -eq 5 && $(lines "$work/err") -eq 1 ]]
check "list with code" $?
code=$(sed -n 's/^codice della lista: //p' "$work/err" | tr -d '\r')
"${prog[@]}" -r "$code" >"$work/again" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err ]] && cmp -s "$work/list" "$work/again"
check "rebuild from code" $?

if [[ -w /dev/full ]]; then
  "${prog[@]}" -n 100000 >/dev/full 2>"$work/err"
  code=$?
  [[ $code -eq 1 && $(lines "$work/err") -eq 1 ]] && grep -q 'errore di scrittura' "$work/err"
  check "full device (exit $code)" $?
fi

# A reader that stops early: no message, no error.
"${prog[@]}" -n 10000000 2>"$work/err" | head -n 1 >"$work/out"
status=("${PIPESTATUS[@]}")
[[ ${status[0]} -eq 0 && ! -s $work/err && $(lines "$work/out") -eq 1 ]]
check "closed pipe (exit ${status[0]})" $?

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
