#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Runs each fuzz target for a bounded time over a copy of its corpus, so the
# committed corpus stays as committed; fails on the first crash, leak,
# sanitizer report or slow input, and prints the input that caused it.
#   bash fuzz/run.sh BUILD_DIR [SECONDS_EACH]
# FUZZ_ONLY=style (or code, or learn) runs one target.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:?usage: run.sh BUILD_DIR [SECONDS_EACH]}" && pwd)"
seconds="${2:-60}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Crash inputs outlive the temporary folder: they are what to report.
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for name in ${FUZZ_ONLY:-style code learn}; do
  target="$build/fuzz/fuzz_$name"
  [[ -x "$target" ]] || { echo "missing $target (build the 'fuzzers' target)" >&2; exit 1; }
  corpus="$work/$name"
  mkdir -p "$corpus"
  cp "$here/corpus/$name/"* "$corpus/"
  # The example style files are seeds too, without a copy to keep in step.
  if [[ $name == style ]]; then
    # Not the learned ones, ten to a hundred kilobytes each: every run would
    # mutate inputs that large. A small learned style is in the corpus.
    for f in "$here"/../docs/stili/*.txt; do
      [[ -f $f && $(wc -c <"$f") -le 4096 ]] && cp "$f" "$corpus/example-$(basename "$f")"
    done
  fi
  # And the examples' lists of names for the learner, each after a byte of
  # options: the defaults.
  if [[ $name == learn ]]; then
    for f in "$here"/../docs/stili/*/*.txt; do
      [[ -f $f ]] && { printf '\001'; cat "$f"; } >"$corpus/example-$(basename "$(dirname "$f")")-$(basename "$f")"
    done
  fi
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$artifacts/$name-")
  [[ -f "$here/$name.dict" ]] && args+=(-dict="$here/$name.dict")
  echo "== fuzz_$name: $seconds s over $(ls "$corpus" | wc -l) seeds =="
  before=$(ls "$artifacts" | wc -l)
  if ! "$target" "${args[@]}" "$corpus" >"$work/$name.log" 2>&1; then
    status=1
    tail -n 60 "$work/$name.log"
    for f in $(ls -t "$artifacts"/"$name"-* 2>/dev/null | head -n 1); do
      echo "-- input that failed: $f"
      od -An -c "$f" | head -n 40
    done
  else
    # libFuzzer's last progress line and final statistics.
    grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$work/$name.log" | tail -n 1
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$work/$name.log"
  fi
  (( $(ls "$artifacts" | wc -l) == before )) || status=1
done
exit "$status"
