#!/usr/bin/env bash
# Start-up of Orvaldi next to a minimal Qt Widgets window, on a virtual X
# server without a window manager: time from process start to the window
# mapped, and peak memory, as medians over several runs and as ratios.
#   bash bench/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  set -euo pipefail
  export XDG_RUNTIME_DIR=$(mktemp -d)
  watch=$1/bench/map_watch; runs=$2
  read -r mt mm < <($watch "$runs" "$1/bench/minimal_window")
  read -r ot om < <($watch "$runs" "$1/app/orvaldi")
  printf "%-16s %14s %16s\n" program "to mapped (ms)" "peak memory (KiB)"
  printf "%-16s %14s %16s\n" minimal "$mt" "$mm"
  printf "%-16s %14s %16s\n" orvaldi "$ot" "$om"
  awk -v a="$ot" -v b="$mt" -v c="$om" -v d="$mm" "BEGIN { printf \"ratio            %14.2f %16.2f\n\", a / b, c / d }"
' _ "$build" "$runs"
