#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Start-up of Orvaldi next to two Qt Widgets yardsticks, on a virtual X
# server without a window manager: time from process start to the window
# mapped, and peak memory. The bare window draws no text; the same-kinds
# window shows a label, a bold label, a line edit and a plain-text edit in
# Orvaldi's font, so it pays for fonts as Orvaldi does. Processor time, the
# whole run's (an idle window uses none), is reported beside: on a busy
# machine it varies far less than the time to the mapped window.
# A session bus runs as on any desktop; without one, every Qt program spends
# its start-up trying to launch one for the accessibility bridge.
# The programs take turns, so a busy spell on the machine hits all three;
# each ratio is taken within one round, then summed up as median, min, max.
#   bash bench/startup.sh [build folder] [rounds, at least 21 for figures]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  watch=$1/bench/map_watch; runs=$2
  for ((i = 0; i < runs; i++)); do
    echo "bare $i $($watch 1 "$1/bench/minimal_window")"
    echo "kinds $i $($watch 1 "$1/bench/same_kinds_window")"
    echo "orvaldi $i $($watch 1 "$1/app/orvaldi")"
  done | awk "
    function sort(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    }
    function median(a, n) { sort(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
    { t[\$1, \$2] = \$3; m[\$1, \$2] = \$4; c[\$1, \$2] = \$5; n = \$2 + 1 }
    END {
      printf \"%-22s %14s %17s %13s\n\", \"program (median)\", \"to mapped (ms)\", \"peak memory (KiB)\", \"processor (ms)\"
      split(\"bare kinds orvaldi\", progs, \" \")
      for (k = 1; k <= 3; k++) {
        p = progs[k]
        for (i = 0; i < n; i++) { a[i + 1] = t[p, i]; b[i + 1] = m[p, i]; d[i + 1] = c[p, i] }
        printf \"%-22s %14.1f %17d %13.1f\n\", p, median(a, n), median(b, n), median(d, n)
      }
      printf \"\n%-22s %20s %20s %20s\n\", \"orvaldi / yardstick\", \"time med (min-max)\", \"memory med (min-max)\", \"processor med (min-max)\"
      for (k = 1; k <= 2; k++) {
        p = progs[k]
        for (i = 0; i < n; i++) {
          a[i + 1] = t[\"orvaldi\", i] / t[p, i]; b[i + 1] = m[\"orvaldi\", i] / m[p, i]; d[i + 1] = c[\"orvaldi\", i] / c[p, i]
        }
        mt = median(a, n); mm = median(b, n); mc = median(d, n)
        printf \"%-22s %7.2f (%.2f-%.2f) %9.2f (%.2f-%.2f) %9.2f (%.2f-%.2f)\n\", p \" window\", mt, a[1], a[n], mm, b[1], b[n], mc, d[1], d[n]
      }
      printf \"rounds: %d\n\", n
    }"
' _ "$build" "$runs"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
