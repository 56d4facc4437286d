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
  sleep 0.4
}
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:; }

# --- Drag: the window follows the pointer exactly, slow or fast.
gui_start_app "$exe"
sleep 0.5
for steps in 10 1 40; do
  geometry; x0=$wx; y0=$wy
  press_move_release 150 15 160 80 "$steps"
  geometry
  [[ $((wx - x0)) -eq 160 && $((wy - y0)) -eq 80 ]] \
    || fail "drag in $steps steps moved the window by $((wx - x0)),$((wy - y0)), not 160,80"
done
geometry; x0=$wx; y0=$wy
press_move_release 150 15 -200 -100 1
geometry
[[ $((wx - x0)) -eq -200 && $((wy - y0)) -eq -100 ]] || fail "drag back moved by $((wx - x0)),$((wy - y0))"

# A press on the icon or a caption button never drags.
for spot in "12 15" "287 16"; do
  geometry; x0=$wx; y0=$wy
  # shellcheck disable=SC2086
  press_move_release $spot 120 60 6
  geometry
  [[ $wx -eq $x0 && $wy -eq $y0 ]] || fail "a press at $spot moved the window"
done

# --- Grey bar: shown while another window is active, gone when we are.
xmessage -geometry +1000+900 other >/dev/null 2>&1 &
other_pid=$!
other=$(xdotool search --sync --onlyvisible --class Xmessage | head -n1)
xdotool windowactivate "$APP_WIN"; sleep 0.5; geometry
shot=$(mktemp --suffix=.png)
xdotool windowactivate "$other"; sleep 0.2
import -window root "$shot"; cp "$shot" "$shots/caption-inactive.png"
read -r r g b < <(pixel "$shot" $((wx + 230)) $((wy + 7)))
((b - r < 10 && r - b < 10)) || fail "inactive: bar at 230,7 is $r,$g,$b, not grey"
xdotool windowactivate "$APP_WIN"; sleep 0.2
import -window root "$shot"; cp "$shot" "$shots/caption-active.png"
read -r r g b < <(pixel "$shot" $((wx + 230)) $((wy + 7)))
((b - r > 40)) || fail "active: bar at 230,7 is $r,$g,$b, not blue"
kill "$other_pid"

# A modal box of ours takes the activation: grey while it is up, blue after.
xdotool mousemove $((wx + 255)) $((wy + 16)) click 1
xdotool search --sync --onlyvisible --name '^Informazione$' >/dev/null; sleep 0.2
import -window root "$shot"; cp "$shot" "$shots/caption-help-box.png"
read -r r g b < <(pixel "$shot" $((wx + 230)) $((wy + 7)))
((b - r < 10 && r - b < 10)) || fail "help box up: bar at 230,7 is $r,$g,$b, not grey"
xdotool key Return; sleep 0.2
import -window root "$shot"; cp "$shot" "$shots/caption-after-help.png"
read -r r g b < <(pixel "$shot" $((wx + 230)) $((wy + 7)))
((b - r > 40)) || fail "help box closed: bar at 230,7 is $r,$g,$b, not blue"

# --- Minimise by the caption button, restore from the window system.
xdotool mousemove $((wx + 150)) $((wy + 110)) click 1   # Nome Random
xdotool mousemove $((wx + 285)) $((wy + 140)) click 1   # lower panel
xdotool mousemove 0 0; sleep 0.5
geometry; x0=$wx; y0=$wy
import -window root -crop "640x420+$wx+$wy" +repage "$shots/before-minimise.png"
xdotool mousemove $((wx + 271)) $((wy + 16)) click 1
sleep 0.5
xwininfo -id "$APP_WIN" | grep 'IsUnMapped' >/dev/null || fail "window still mapped after minimise"
xdotool mousemove 0 0
wmctrl -i -a "$APP_WIN"; sleep 0.7
geometry
[[ $wx -eq $x0 && $wy -eq $y0 ]] || fail "restored at $wx,$wy instead of $x0,$y0"
import -window root -crop "640x420+$wx+$wy" +repage "$shots/after-restore.png"
diff=$(compare -metric AE "$shots/before-minimise.png" "$shots/after-restore.png" null: 2>&1 || true)
[[ $diff == 0 ]] || fail "restored window differs in $diff pixels"
wmctrl -i -c "$APP_WIN"; gui_wait_exit

# --- Each way to close ends the program with exit code 0.
close_by() {
  gui_start_app "$exe"; sleep 0.5; geometry
  xdotool windowactivate --sync "$APP_WIN"
  case $1 in
    button) xdotool mousemove $((wx + 305)) $((wy + 16)) click 1 ;;
    menu) xdotool mousemove $((wx + 12)) $((wy + 15)) click 1; sleep 0.5; xdotool key Up Return ;;
    double) xdotool mousemove $((wx + 12)) $((wy + 15)) click --repeat 2 --delay 80 1 ;;
    alt-f4) xdotool key alt+F4 ;;
  esac
  gui_wait_exit
  [[ $APP_EXIT -eq 0 ]] || fail "closing by $1 gave exit code $APP_EXIT"
}
for way in button menu double alt-f4; do close_by "$way"; done
echo "caption: ok"
