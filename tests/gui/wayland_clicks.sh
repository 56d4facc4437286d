#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# On weston no control loses a click: each button, arrow, caption button and
# link, pressed as a new window's very first click (as soon as the window
# is painted; a closed panel opened by its key, not a click) and pressed
# right after a click on another control, shows its effect.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"
exe=$1
shots=$2
web=$3
mail=$4
mkdir -p "$shots"

# No printer: printing ends in the error box whatever queues the machine has.
export CUPS_SERVER=$GUI_TMP/no-cups.sock
gui_fake_opener

# control, window point, the keys that open its panel and fill the list
# (- for none), effect; in the order the second part clicks them, each
# panel opened by the one before.
controls=(
  "Button_su1 60 91 - up"
  "Button_giu1 80 91 - down"
  "SpeedButton4 189 93 - name"
  "SpeedButton5 161 139 - style_menu"
  "Icona 16 15 - window_menu"
  "iconsa1 255 16 - box"
  "SpeedButton1 285 140 - lower"
  "SpeedButton6 261 260 F8,Return copy"
  "SpeedButton2 261 291 F8,Return cut"
  "SpeedButton7 261 318 F8 box"
  "SpeedButton8 261 348 F8 box"
  "SpeedButton3 285 51 - side"
  "SpeedButton10 474 126 F9 mail"
  "SpeedButton9 496 151 F9 web"
  "iconsa3 287 16 - all"
  "iconsa2 271 16 - minimised"
  "iconsa4 305 16 - closed"
)

look() { import -window root -crop "$3x$4+$((wx + $1))+$((wy + $2))" +repage txt:- | md5sum; }
toplevels() { local n; n=$(views_of xdg_toplevel "$APP_PID"); ((n == $1)) || { echo "$n windows of the program" >&2; return 1; }; }
pasted=$GUI_TMP/pasted
# wl-paste is bounded: it waits on the compositor, which is under test too.
paste() { timeout 10 wl-paste --no-newline >"$pasted" 2>/dev/null || : >"$pasted"; }
list_pasted() { # a list of $count names, not the one pasted before
  local lines
  paste
  lines=$(grep -c $'^    [^ ].*\r$' "$pasted" || true)
  ((lines == count && lines == $(wc -l <"$pasted"))) || { echo "the clipboard holds $lines of $count names" >&2; return 1; }
  [[ $(md5sum <"$pasted") != "$paste_before" ]] || { echo "the clipboard holds the list pasted before" >&2; return 1; }
}
list_empty() {
  local darkest
  grab
  darkest=$(gui_darkest "$shot" $((wx + 50)) $((wy + 252)) 170 110)
  ((darkest > 200)) || { echo "darkest red $darkest on the list" >&2; return 1; }
}
opened() { # address: the opener's latest call, after $opened_before calls
  local n last
  n=$(wc -l <"$GUI_OPENED"); last=$(tail -n1 "$GUI_OPENED")
  ((n == opened_before + 1)) && [[ $last == "$1" ]] || { echo "$n calls, the latest '$last'" >&2; return 1; }
}
panel_point() { local r g b; grab; read -r r g b < <(rgb $((wx + $1)) $((wy + $2))); [[ "$r $g $b" == "32 64 128" ]] && echo desk || echo win; }
panels_are() { # lower side: win or desk at 10,400 and at 600,170
  local lower side
  lower=$(panel_point 10 400); side=$(panel_point 600 170)
  [[ "$lower $side" == "$1 $2" ]] || { echo "lower panel point shows $lower, side panel point $side" >&2; return 1; }
}
flip() { [[ $1 == win ]] && echo desk || echo win; }

# before EFFECT: notes what the effect will be seen against.
before() {
  case $1 in
    up | down) count_look=$(look 14 85 29 13) ;;
    name) name_look=$(look 131 47 116 14) ;;
    copy | cut) paste; paste_before=$(md5sum <"$pasted") ;;
    mail | web) opened_before=$(wc -l <"$GUI_OPENED") ;;
    lower | side | all) panels_before=("$(panel_point 10 400)" "$(panel_point 600 170)") ;;
  esac
}
# effect NAME EFFECT: waits for it, and closes what it opened.
effect() {
  local what="$2 by $1"
  case $2 in
    up | down)
      wait_until 20 "new count after $what" not_same count_look 14 85 29 13
      [[ $2 == up ]] && count=$((count + 1)) || count=$((count - 1)) ;;
    name) wait_until 20 "new name after $what" not_same name_look 131 47 116 14 ;;
    style_menu) wait_until 20 "$what at 12,150" popup_at 12,150
      xdotool key Escape; wait_until 20 "closing of the style menu" no_popup ;;
    window_menu) wait_until 20 "$what at 5,28" popup_at 5,28
      xdotool key Escape; wait_until 20 "closing of the window menu" no_popup ;;
    box) wait_until 20 "$what" toplevels 2
      xdotool key Escape; wait_until 20 "closing of the box of $1" toplevels 1 ;;
    copy) wait_until 20 "list on the clipboard after $what" list_pasted ;;
    cut) wait_until 20 "list on the clipboard after $what" list_pasted
      wait_until 20 "empty list after $what" list_empty ;;
    mail) wait_until 20 "call to the opener for $what" opened "$mail" ;;
    web) wait_until 20 "call to the opener for $what" opened "$web" ;;
    lower) wait_until 20 "lower panel turned by $1" panels_are "$(flip "${panels_before[0]}")" "${panels_before[1]}" ;;
    side) wait_until 20 "side panel turned by $1" panels_are "${panels_before[0]}" "$(flip "${panels_before[1]}")" ;;
    all) if [[ ${panels_before[*]} == "win win" ]]; then
        wait_until 20 "all panels closed by $1" panels_are desk desk
      else
        wait_until 20 "all panels opened by $1" panels_are win win
      fi ;;
    minimised) wait_until 20 "window off the output after $what" toplevels 0 ;;
    closed) gui_wait_exit; [[ $APP_EXIT -eq 0 ]] || fail "$what gave exit code $APP_EXIT" ;;
  esac
}
not_same() { local was=${!1}; shift; [[ $(look "$@") != "$was" ]] || { echo "the picture at $1,$2 is as before" >&2; return 1; }; }
end_window() { [[ $1 == closed ]] || gui_stop "$APP_PID"; }

# --- The window's very first click, on a compositor just started, as a
# user's first click is.
for row in "${controls[@]}"; do
  read -r name x y key what <<<"$row"
  [[ -z ${WESTON_PID:-} ]] || weston_stop
  weston_start
  launch
  count=20
  if [[ $key != - ]]; then
    xdotool key ${key//,/ }
    wait_until 20 "panel opened by $key" panels_are "$([[ $key == F8* ]] && echo win || echo desk)" "$([[ $key == F9 ]] && echo win || echo desk)"
  fi
  before "$what"
  click "$x" "$y"
  effect "$name" "$what"
  [[ $name == SpeedButton4 ]] && { grab; cp "$shot" "$shots/wayland-first-click.png"; }
  end_window "$what"
done

# --- Right after a click on another control, both clicks sent at once:
# Nome Random before each, the count arrow before Nome Random itself, and
# before what takes the window away, a link, whose effect outlives it.
launch
count=20
for row in "${controls[@]}"; do
  read -r name x y _ what <<<"$row"
  if [[ $what == minimised || $what == closed ]]; then
    gui_stop "$APP_PID"
    launch
    xdotool key F9
    wait_until 20 "side panel opened by F9" panels_are desk win
    first=(SpeedButton10 474 126 mail)
  elif [[ $name == SpeedButton4 ]]; then
    first=(Button_su1 60 91 up)
  else
    first=(SpeedButton4 189 93 name)
  fi
  before "${first[3]}"; before "$what"
  gui_input "move $((wx + first[1])) $((wy + first[2]))" "down 1" "up 1" "move $((wx + x)) $((wy + y))" "down 1" "up 1"
  park
  effect "${first[0]}" "${first[3]}"
  effect "$name" "$what"
done
echo "wayland_clicks: ok"
