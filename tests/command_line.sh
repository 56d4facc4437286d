#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The window program's own command line, from outside: help and version end
# with 0, unknown arguments with 2, and no reachable display with one Italian
# line and 1 rather than Qt's abort.
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
passed=0
expect() { # name, wanted exit code, wanted first line on stdout ('' = none), wanted stderr pattern ('' = none)
  local name=$1 want=$2 out=$3 err=$4 code
  shift 4
  HOME=$work timeout 30 "$@" >"$work/out" 2>"$work/err"
  code=$?
  local ok=1
  [[ $code -eq $want ]] || ok=0
  if [[ -n $out ]]; then [[ $(head -n 1 "$work/out") == "$out" ]] || ok=0; else [[ ! -s $work/out ]] || ok=0; fi
  if [[ -n $err ]]; then
    [[ $(wc -l <"$work/err") -eq 1 ]] && grep -q "$err" "$work/err" || ok=0
  else
    [[ ! -s $work/err ]] || ok=0
  fi
  if ((ok)); then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAIL: $name: exit $code" >&2; cat "$work/out" "$work/err" >&2
  fi
}

version=$(sed -n 's/^project(Orvaldi VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
expect "--help" 0 "Uso: orvaldi [OPZIONI]" '' "$exe" --help
expect "-h" 0 "Uso: orvaldi [OPZIONI]" '' "$exe" -h
expect "--version" 0 "orvaldi $version" '' "$exe" --version
expect "--versione" 0 "orvaldi $version" '' "$exe" --versione
expect "unknown option" 2 '' '^orvaldi: opzione sconosciuta: "--colore"' "$exe" --colore
expect "Qt's own option" 2 '' '^orvaldi: opzione sconosciuta: "-platform"' "$exe" -platform offscreen
expect "argument" 2 '' '^orvaldi: argomento inatteso: "nomi.txt"' "$exe" nomi.txt
no_display='^orvaldi: nessuno schermo a cui collegarsi'
expect "no display at all" 1 '' "$no_display" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe"
expect "X display that is not there" 1 '' "$no_display" env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:97 "$exe"
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
