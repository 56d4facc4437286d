#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# The caption bar driven by real input: dragging, the grey bar of the
# inactive window, minimise and restore, and the four ways to close.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

gui_start_wm

geometry() { eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"; wx=$X; wy=$Y; }
press_move_release() { # x y dx dy steps: press at a window point, move in steps, release
  local x=$1 y=$2 dx=$3 dy=$4 steps=$5 cmd=()
  for ((i = 0; i < steps; i++)); do cmd+=(mousemove_relative -- $((dx / steps)) $((dy / steps))); done
  xdotool mousemove $((wx + x)) $((wy + y)) mousedown 1 "${cmd[@]}" mouseup 1
}
moved_by() { # dx dy: the window stands at x0+dx, y0+dy
  geometry
  [[ $((wx - x0)) -eq $1 && $((wy - y0)) -eq $2 ]] || { echo "moved by $((wx - x0)),$((wy - y0))" >&2; return 1; }
}
bar_is() { # grey|blue: the caption bar's colour at 230,7
  local r g b
  gui_shot
  read -r r g b < <(convert "$GUI_SHOT" -format "%[fx:int(255*p{$((wx + 230)),$((wy + 7))}.r)] %[fx:int(255*p{$((wx + 230)),$((wy + 7))}.g)] %[fx:int(255*p{$((wx + 230)),$((wy + 7))}.b)]\n" info:)
  case $1 in
    grey) ((b - r < 10 && r - b < 10)) ;;
    blue) ((b - r > 40)) ;;
  esac || { echo "the bar at 230,7 is $r,$g,$b" >&2; return 1; }
}
crop() { import -window root -crop "640x420+$wx+$wy" +repage "$1"; }

# --- Drag: the window follows the pointer exactly, slow or fast.
gui_start_app "$exe"
geometry
for steps in 10 1 40; do
  geometry; x0=$wx; y0=$wy
  press_move_release 150 15 160 80 "$steps"
  wait_until 20 "move by 160,80 after a drag in $steps steps" moved_by 160 80
done
geometry; x0=$wx; y0=$wy
press_move_release 150 15 -200 -100 1
wait_until 20 "move by -200,-100 after the drag back" moved_by -200 -100

# A press on the icon or a caption button never drags. Nothing shows that
# the program is done with the input, so the window is watched for a while.
for spot in "12 15" "287 16"; do
  geometry; x0=$wx; y0=$wy
  # shellcheck disable=SC2086
  press_move_release $spot 120 60 6
  hold_for 1 "after a press at $spot, the window standing still" moved_by 0 0
done

# --- Grey bar: shown while another window is active, gone when we are.
gui_spawn xmessage -geometry +1000+900 other >/dev/null 2>&1
other_pid=$GUI_PID
wait_until 20 "window of the other program" gui_window_of "$other_pid" '^xmessage$'
other=$(gui_window_of "$other_pid" '^xmessage$')
gui_activate "$APP_WIN"; geometry
gui_activate "$other"
wait_until 20 "grey bar on the inactive window" bar_is grey
cp "$GUI_SHOT" "$shots/caption-inactive.png"
gui_activate "$APP_WIN"
wait_until 20 "blue bar on the active window" bar_is blue
cp "$GUI_SHOT" "$shots/caption-active.png"
gui_stop "$other_pid"

# A modal box of ours takes the activation: grey while it is up, blue after.
xdotool mousemove $((wx + 255)) $((wy + 16)) click 1
wait_until 20 "grey bar under the help box" bar_is grey
cp "$GUI_SHOT" "$shots/caption-help-box.png"
xdotool key Return
wait_until 20 "blue bar after the help box" bar_is blue
cp "$GUI_SHOT" "$shots/caption-after-help.png"

# --- Minimise by the caption button, restore from the window system.
xdotool mousemove $((wx + 150)) $((wy + 110)) click 1   # Nome Random
xdotool mousemove $((wx + 285)) $((wy + 140)) click 1   # lower panel
xdotool mousemove 0 0
# The press on the all-panels button above opened every panel: this click
# closes the lower one.
wait_until 20 "closed lower panel" not gui_painted $((wx + 10)) $((wy + 400))
wait_until 20 "still picture of the window" gui_still "$wx" "$wy" 640 420
geometry; x0=$wx; y0=$wy
crop "$GUI_TMP/before-minimise.png"
cp "$GUI_TMP/before-minimise.png" "$shots/"
xdotool mousemove $((wx + 271)) $((wy + 16)) click 1
wait_until 20 "unmapped window after minimise" not gui_mapped "$APP_WIN"
xdotool mousemove 0 0
wmctrl -i -a "$APP_WIN"
wait_until 20 "window back on screen" gui_mapped "$APP_WIN"
wait_until 20 "window back at $x0,$y0" moved_by 0 0
same_as_before() {
  local diff
  # Compared in the test's own folder: another run may write to the shots at the same time.
  crop "$GUI_TMP/after-restore.png"
  cp "$GUI_TMP/after-restore.png" "$shots/"
  diff=$(compare -metric AE "$GUI_TMP/before-minimise.png" "$GUI_TMP/after-restore.png" null: 2>&1 || true)
  [[ $diff == 0 ]] || { echo "it differs in $diff pixels" >&2; return 1; }
}
wait_until 20 "restored window as it was" same_as_before
wmctrl -i -c "$APP_WIN"; gui_wait_exit

# --- Each way to close ends the program with exit code 0.
close_by() {
  gui_start_app "$exe"; geometry
  gui_activate "$APP_WIN"
  case $1 in
    button) xdotool mousemove $((wx + 305)) $((wy + 16)) click 1 ;;
    menu)
      xdotool mousemove $((wx + 12)) $((wy + 15)) click 1
      wait_until 20 "open menu" gui_count_windows "$APP_PID" '^Orvaldi$' 2
      xdotool key Up Return ;;
    # xdotool's pause between the two clicks is part of the input.
    double) xdotool mousemove $((wx + 12)) $((wy + 15)) click --repeat 2 --delay 80 1 ;;
    alt-f4) xdotool key alt+F4 ;;
  esac
  gui_wait_exit
  [[ $APP_EXIT -eq 0 ]] || fail "closing by $1 gave exit code $APP_EXIT"
}
for way in button menu double alt-f4; do close_by "$way"; done
echo "caption: ok"
