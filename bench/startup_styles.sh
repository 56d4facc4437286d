#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Start-up of Orvaldi with 50 style files in its data folder against none:
# time from process start to the window mapped, peak memory and processor
# time, measured as bench/startup.sh measures them. Both runs see data
# folders of their own that differ only in the files; they take turns, the
# first of a round alternating, and each ratio is taken within one round.
# Then, if built, bench_style_menu times the style menu's openings, where the
# files are read.
#   bash bench/startup_styles.sh [build folder] [rounds, at least 21 for figures]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/none/orvaldi/stili" "$tmp/fifty/orvaldi/stili" "$tmp/system"
# Fifty files of a common size: two variants over three lists of 60 entries.
for ((f = 0; f < 50; f++)); do
  awk -v f="$f" 'BEGIN {
    printf "orvaldi\n  nome = Stile %02d\n  variante prima = a\n  variante seconda = b\n", f
    print "output\n  [a]\na\n  [inizio][fine]\nb\n  [inizio][mezzo][fine]"
    split("inizio mezzo fine", lists, " ")
    for (l = 1; l <= 3; l++) {
      print lists[l]
      for (e = 0; e < 60; e++) printf "  %s%c%c%d^%d\n", toupper(substr(lists[l], 1, 1)), 97 + e % 26, 97 + (e * 7) % 26, f, 1 + e % 5
    }
  }' >"$tmp/fifty/orvaldi/stili/stile$f.txt"
done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
echo "style files: $(ls "$tmp/fifty/orvaldi/stili" | wc -l), $(cat "$tmp"/fifty/orvaldi/stili/* | wc -c) bytes"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d) XDG_DATA_DIRS=$3/system
  watch=$1/bench/map_watch; runs=$2
  one() { echo "$1 $2 $(XDG_DATA_HOME=$3/$1 $watch 1 "$4/app/orvaldi")"; }
  for ((i = 0; i < runs; i++)); do
    if ((i % 2)); then one fifty "$i" "$3" "$1"; one none "$i" "$3" "$1"
    else one none "$i" "$3" "$1"; one fifty "$i" "$3" "$1"; fi
  done | awk "
    function sort(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    }
    function median(a, n) { sort(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    { t[\$1, \$2] = \$3; m[\$1, \$2] = \$4; c[\$1, \$2] = \$5; n = \$2 + 1 }
    END {
      printf \"%-22s %14s %17s %13s\n\", \"style files (median)\", \"to mapped (ms)\", \"peak memory (KiB)\", \"processor (ms)\"
      split(\"none fifty\", runs, \" \")
      for (k = 1; k <= 2; k++) {
        p = runs[k]
        for (i = 0; i < n; i++) { a[i + 1] = t[p, i]; b[i + 1] = m[p, i]; d[i + 1] = c[p, i] }
        printf \"%-22s %14.1f %17d %13.1f\n\", p, median(a, n), median(b, n), median(d, n)
      }
      for (i = 0; i < n; i++) {
        a[i + 1] = t[\"fifty\", i] / t[\"none\", i]; b[i + 1] = m[\"fifty\", i] / m[\"none\", i]; d[i + 1] = c[\"fifty\", i] / c[\"none\", i]
      }
      mt = median(a, n); mm = median(b, n); mc = median(d, n)
      printf \"\n%-22s %20s %20s %20s\n\", \"fifty / none\", \"time med (min-max)\", \"memory med (min-max)\", \"processor med (min-max)\"
      printf \"%-22s %7.2f (%.2f-%.2f) %9.2f (%.2f-%.2f) %9.2f (%.2f-%.2f)\n\", \"\", mt, a[1], a[n], mm, b[1], b[n], mc, d[1], d[n]
      printf \"rounds: %d\n\", n
    }"
' _ "$build" "$runs" "$tmp"
# Where the files are read instead: the style menu's openings.
if [[ -x $build/bench/bench_style_menu ]]; then
  echo
  "$build/bench/bench_style_menu" "$tmp/fifty" "$tmp/none" 2>/dev/null
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
