#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Start-up of Orvaldi next to a minimal Qt Widgets window, on a virtual X
# server without a window manager: time from process start to the window
# mapped, and peak memory, as medians over several runs and as ratios.
# A session bus runs as on any desktop; without one, every Qt program spends
# its start-up trying to launch one for the accessibility bridge.
# The two programs take turns, so a busy spell on the machine hits both.
#   bash bench/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  watch=$1/bench/map_watch; runs=$2
  for ((i = 0; i < runs; i++)); do
    echo "minimal $($watch 1 "$1/bench/minimal_window")"
    echo "orvaldi $($watch 1 "$1/app/orvaldi")"
  done | awk "
    function median(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n[\$1]++; t[\$1, n[\$1]] = \$2; m[\$1, n[\$1]] = \$3 }
    END {
      for (p in n) { for (i = 1; i <= n[p]; i++) { tt[i] = t[p, i]; mm[i] = m[p, i] }
                     mt[p] = median(tt, n[p]); mk[p] = median(mm, n[p]) }
      printf \"%-16s %14s %16s\n\", \"program\", \"to mapped (ms)\", \"peak memory (KiB)\"
      printf \"%-16s %14.1f %16d\n\", \"minimal\", mt[\"minimal\"], mk[\"minimal\"]
      printf \"%-16s %14.1f %16d\n\", \"orvaldi\", mt[\"orvaldi\"], mk[\"orvaldi\"]
      printf \"%-16s %14.2f %16.2f\n\", \"ratio\", mt[\"orvaldi\"] / mt[\"minimal\"], mk[\"orvaldi\"] / mk[\"minimal\"]
    }"
' _ "$build" "$runs"
