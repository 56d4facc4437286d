#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# orvaldi-nomi from outside, as a shell user runs it: exit codes, what goes to
# standard output and standard error, a full device and a closed pipe.
# Arguments: the command that runs the program (an emulator may come first).
set -uo pipefail
prog=("$@")
examples=$(cd "$(dirname "$0")/../../docs/stili" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
check() { # name, condition already evaluated as $?
  if [[ $2 -eq 0 ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1" >&2
    [[ -s $work/err ]] && sed -n '1,5s/^/  standard error: /p' "$work/err" >&2
  fi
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
-s elfi --variante femminile
--lunghezza 9-3
--escludi ,
-s nani --lunghezza 40-
--verifica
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

# Style files: a clean one is said to be fine, a broken one has each
# problem on a line of its own, file:line:column first; -s on the broken
# file says the same on standard error. Exit 3 for both.
"${prog[@]}" --verifica "$examples"/*.txt >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err && $(lines "$work/out") -eq 6 && $(grep -c ': nessun problema (' "$work/out") -eq 6 ]]
check "--verifica of the examples" $?
printf 'output\n  [nomi] [cognomi\n  x^0\nnomi\n  anna\n' >"$work/rotto.txt"
"${prog[@]}" --verifica "$examples/mercanti.txt" "$work/rotto.txt" >"$work/out" 2>"$work/err"
code=$?
[[ $code -eq 3 && ! -s $work/err && $(lines "$work/out") -eq 3 ]] \
  && sed -n 2p "$work/out" | grep -q "^$work/rotto.txt:2:10: errore: " \
  && sed -n 3p "$work/out" | grep -q "^$work/rotto.txt:3:4: errore: "
check "--verifica of a broken file (exit $code)" $?
sed 1d "$work/out" | tr -d '\r' >"$work/problems"
"${prog[@]}" -s "$work/rotto.txt" >"$work/out" 2>"$work/err"
code=$?
[[ $code -eq 3 && ! -s $work/out ]] && tr -d '\r' <"$work/err" | cmp -s - "$work/problems"
check "-s on a broken file (exit $code)" $?

# A generator pasted from a list-generator site: its cause first, where it
# stands, no "missing output" after it, and the HTML in a name at its place.
printf '// nani\n$output = [nome]\nnome\n  <b>Bor</b>in\n' >"$work/incollato.txt"
"${prog[@]}" -s "$work/incollato.txt" >"$work/out" 2>"$work/err"
code=$?
[[ $code -eq 3 && ! -s $work/out && $(lines "$work/err") -eq 2 ]] \
  && head -n 1 "$work/err" | grep -q 'incollato.txt:2:1: errore: "\$output" non' \
  && sed -n 2p "$work/err" | grep -q 'incollato.txt:4:3: errore: HTML non'
check "-s on a pasted generator: the cause first, then the HTML (exit $code)" $?

# The code of an own style's list, with a variant and a filter, brings it
# back with the same file, and only with it.
"${prog[@]}" -s "$examples/valligiani.txt" --variante femminile --escludi ina -n 7 -c >"$work/list" 2>"$work/err"
code=$(sed -n 's/^codice della lista: //p' "$work/err" | tr -d '\r')
"${prog[@]}" -r "$code" -s "$examples/valligiani.txt" >"$work/again" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err && $(lines "$work/list") -eq 7 ]] && cmp -s "$work/list" "$work/again"
check "own style code" $?
"${prog[@]}" -r "$code" >"$work/out" 2>"$work/err"
[[ $? -eq 2 && ! -s $work/out ]] && grep -q -- '-s' "$work/err"
check "own style code without its file" $?
cp "$examples/valligiani.txt" "$work/valligiani.txt"
printf '  ulfa\n' >>"$work/valligiani.txt"
"${prog[@]}" -r "$code" -s "$work/valligiani.txt" >"$work/out" 2>"$work/err"
[[ $? -eq 2 && ! -s $work/out ]] && grep -q "un'altra versione del file" "$work/err"
check "own style code and another version of the file" $?

# A style learned from example names: the style on standard output, the
# summary on standard error; the file passes --verifica, and its lists,
# codes, lists without repeats and figures work as any style file's.
"${prog[@]}" --impara "$examples/nordici/maschili.txt" "$examples/nordici/femminili.txt" >"$work/imparato.txt" 2>"$work/err"
[[ $? -eq 0 ]] && grep -q '^orvaldi$' "$work/imparato.txt" && tr -d '\r' <"$work/err" | grep -qx 'esempi imparati: 248' \
  && tr -d '\r' <"$work/err" | grep -q '^la variante femminili fa [0-9]* nomi diversi (cifra esatta)$'
check "--impara" $?
"${prog[@]}" --verifica "$work/imparato.txt" >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err ]] && grep -q ': nessun problema ([0-9]* liste, 2 varianti, ' "$work/out"
check "--verifica of a learned style" $?
"${prog[@]}" -s "$work/imparato.txt" --variante femminili -n 8 -e 4 -c >"$work/list" 2>"$work/err"
code=$(sed -n 's/^codice della lista: //p' "$work/err" | tr -d '\r')
"${prog[@]}" -r "$code" -s "$work/imparato.txt" >"$work/again" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err && $(lines "$work/list") -eq 8 ]] && cmp -s "$work/list" "$work/again"
check "learned style: seeded list and its code" $?
"${prog[@]}" -s "$work/imparato.txt" -u -n 300 -e 1 >"$work/out" 2>"$work/err"
[[ $? -eq 0 && $(lines "$work/out") -eq 300 && $(tr -d '\r' <"$work/out" | sort -u | awk 'END { print NR }') -eq 300 ]] \
  && ! tr -d '\r' <"$work/out" | grep -qxFf <(grep -v '^//' "$examples/nordici/maschili.txt" "$examples/nordici/femminili.txt" | cut -d: -f2-)
check "learned style: 300 names without repeats, none an example" $?
"${prog[@]}" -s "$work/imparato.txt" -t >"$work/out" 2>"$work/err"
[[ $? -eq 0 ]] && grep -q '^Cifre esatte dello stile ' "$work/out"
check "learned style: exact figures" $?
# -o writes what standard output would; a line that cannot be a name is a
# warning with its place, and too few examples write nothing, with exit 3.
{ grep -v '^//' "$examples/dune/nomi.txt" | head -n 30; printf 'B\xc7\xab\xc3\xb0varr\n'; } >"$work/esempi.txt"
"${prog[@]}" --impara "$work/esempi.txt" --contesto 3 -o "$work/dune.txt" >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/out ]] && tr -d '\r' <"$work/err" | grep -q "^$work/esempi.txt:31:2: avviso: carattere U+01EB " \
  && grep -q '^// Comando: orvaldi-nomi --impara esempi.txt --contesto 3$' "$work/dune.txt"
check "--impara -o with a warning" $?
"${prog[@]}" --impara "$work/esempi.txt" --contesto 3 >"$work/out" 2>/dev/null
cmp -s "$work/out" "$work/dune.txt"
check "--impara: -o and standard output give the same bytes" $?
head -n 4 "$work/esempi.txt" >"$work/pochi.txt"
"${prog[@]}" --impara "$work/pochi.txt" -o "$work/pochi-stile.txt" >"$work/out" 2>"$work/err"
code=$?
[[ $code -eq 3 && ! -s $work/out && ! -e $work/pochi-stile.txt && $(lines "$work/err") -eq 1 ]] \
  && grep -q "^$work/pochi.txt:1:1: errore: troppo pochi esempi: 4 " "$work/err"
check "--impara with too few examples (exit $code)" $?

# An accented argument arrives as written (Windows hands arguments over in
# its ANSI code page unless the program asks for them whole), and excludes
# the letter with and without accents.
"${prog[@]}" -s accentati -n 300 -e 4 --escludi à >"$work/out" 2>"$work/err"
[[ $? -eq 0 && ! -s $work/err && $(lines "$work/out") -eq 300 ]] && ! grep -qE 'a|A|à|á|ä|À|Á|Ä' "$work/out"
check "accented --escludi" $?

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
