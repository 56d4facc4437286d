#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Random input: thousands of clicks, double and right clicks, caption-bar
# drags, presses on every control (the links too), menu picks and the
# window's keys, sent as fast as the tools go. What a press or key opens is
# awaited and closed, what it does to the panels is awaited, and every few
# hundred events the window must still answer: the lower panel open, one
# name more, "Nome Random", "Copia", and the clipboard holds the new list.
#
#   soak.sh EXE SHOTS x11|wayland [--events N] [--seed S] [--replay LOG [--loose]]
#
# The seed is printed (ORVALDI_SOAK_SEED sets it too) and every event is
# written to SHOTS/soak-PLATFORM.log, one a line, "N TIME KIND ARGUMENTS"
# in window coordinates: press NAME button B at X,Y; click X,Y; right X,Y;
# double X,Y gap S; drag X,Y by DX,DY button B; keys window menu: N Down,
# KEY (style menu, context menu); check ...; and key KEYS (a key of the
# window), keys box: KEY (a box or dialog that opened) and restore (a
# minimised window brought back by the window manager). --replay sends a
# log's events again with the same waits and runs the check at each check
# of the log; --loose (X11), for logs of other origins, waits for no
# panel, takes the window where a drag left it and notes a menu or box that
# did not open instead of waiting for it.
source "$(dirname "$0")/lib.sh"
exe=$(realpath "$1")
shots=$(realpath -m "$2")
platform=$3
shift 3
events=3000
seed=${ORVALDI_SOAK_SEED:-$((($$ * 7919 + ${EPOCHREALTIME/./}) % 1000000))}
replay=
loose=
while (($#)); do
  case $1 in
    --events) events=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --replay) replay=$2; shift 2 ;;
    --loose) loose=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
mkdir -p "$shots"
[[ -z $replay ]] || replay=$(realpath "$replay")
# The save dialog starts in the program's folder: never the source tree.
cd "$GUI_TMP"
log=$shots/soak-$platform.log
: >"$log"
started=$(gui_now_ms)
if [[ -n $replay ]]; then echo "soak: replaying $replay on $platform"; else echo "soak: seed $seed, $events events on $platform"; fi
soak_end() {
  (($1 == 0)) && return 0
  import -window root "$shots/soak-$platform-failed.png" 2>/dev/null
  cp "${APP_LOG:-${app_log:-}}" "$shots/soak-$platform-program.log" 2>/dev/null
  [[ -z ${WESTON_PROTO:-} ]] || cp "$WESTON_PROTO" "$shots/soak-$platform-protocol.log"
  echo "soak: the events sent are in $log$([[ -n $replay ]] && echo ", replayed from $replay" || echo ", seed $seed");" \
    "the screen at the end in $shots/soak-$platform-failed.png, what the program wrote in $shots/soak-$platform-program.log" >&"$GUI_ERR"
}
GUI_ON_EXIT+=('soak_end $status')

# No printer: printing ends in a box whatever queues the machine has.
export CUPS_SERVER=$GUI_TMP/no-cups.sock
gui_fake_opener

# --- What differs between the window systems.
if [[ $platform == x11 ]]; then
  screen_w=1280; screen_h=1024
  start_program() { gui_start_wm; gui_start_input; gui_start_app "$exe"; gui_activate "$APP_WIN"; }
  where() { local X Y WIDTH HEIGHT SCREEN WINDOW; eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"; wx=$X; wy=$Y; }
  # Menus are children of the root window, boxes of the window manager's frames.
  others() { xdotool search --maxdepth 2 --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -vx "$APP_WIN" || true; }
  popup() { xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'; }
  # Menus (and hints) are override-redirect windows; boxes and dialogs are managed.
  menu_open() { local w; for w in $(others); do popup "$w" && return 0; done; echo "no menu" >&2; return 1; }
  box_window() { local w; for w in $(others); do popup "$w" || { echo "$w"; return 0; }; done; echo "no box" >&2; return 1; }
  box_shown() { box_window >/dev/null; }
  # Keys reach the box once it is active; a click off the window may have left nothing active.
  box_ready() { local w; w=$(box_window) && gui_ask_active "$w"; }
  minimised() { xwininfo -id "$APP_WIN" | grep -q IsUnMapped; }
  restore() { wmctrl -i -a "$APP_WIN"; wait_until 20 "window back on screen" gui_mapped "$APP_WIN"; gui_activate "$APP_WIN"; }
  window_active() { gui_active "$APP_WIN"; }
  panels_shown() { # lower side, 0 or 1 each: the window's shape
    local size want
    size=$(xwininfo -shape -id "$APP_WIN" | sed -n 's/.*Window shape extents: *\([0-9]*x[0-9]*\).*/\1/p')
    want=$(($2 ? 630 : 320))x$(($1 ? 410 : 180))
    [[ $size == "$want" ]] || { echo "the shape is $size, not $want" >&2; return 1; }
  }
  clip_read() { xclip -o -selection clipboard 2>/dev/null; }
  # Another program owns the clipboard until the window takes it.
  clip_pid=
  clip_mark() {
    [[ -z $clip_pid ]] || gui_stop "$clip_pid"
    printf none >"$GUI_TMP/clip"
    gui_spawn xclip -quiet -selection clipboard <"$GUI_TMP/clip" >/dev/null 2>&1
    clip_pid=$GUI_PID
    wait_until 20 "the mark on the clipboard" clip_is none
  }
  drag_press() { gui_input "move $1 $2" "down $3"; }
  allowed() { return 0; }
  held_for_menu() { false; }
  settle() { gui_input "sync $APP_WIN"; }
  unexpected() { local w; w=$(others); [[ -z $w ]] || fail "a window of the program that no event opened: $w"; }
else
  source "$GUI_DIR/weston.sh"
  screen_w=1200; screen_h=950
  start_program() { weston_start; launch; }
  where() { find_window "$APP_PID"; }
  menu_open() { (($(views_of xdg_popup "$APP_PID") > 0)) || { echo "no menu" >&2; return 1; }; }
  box_shown() { (($(views_of xdg_toplevel "$APP_PID") > 1)) || { echo "no box" >&2; return 1; }; }
  box_ready() { box_shown; }
  # weston gives no way back to a minimised window: no event minimises.
  minimised() { false; }
  restore() { fail "no way back from minimised on weston"; }
  no_pick=2
  window_active() { bar_is blue "$wx" "$wy"; }
  panels_shown() { # lower side, 0 or 1 each: the desktop shows through a closed panel
    local lower=1 side=1 at
    at=($(gui_colours $((wx + 10)) $((wy + 400)) $((wx + 600)) $((wy + 170))))
    [[ ${at[0]} == "${GUI_DESK#\#}" ]] && lower=0
    [[ ${at[1]} == "${GUI_DESK#\#}" ]] && side=0
    [[ "$lower $side" == "$1 $2" ]] || { echo "lower and side panels shown: $lower $side, not $1 $2" >&2; return 1; }
  }
  # wl-paste is bounded: it waits on the compositor, which is under test too.
  clip_read() { timeout 10 wl-paste --no-newline 2>/dev/null; }
  clip_pid=
  clip_mark() {
    [[ -z $clip_pid ]] || gui_stop "$clip_pid"
    gui_spawn wl-copy --foreground none >/dev/null 2>&1
    clip_pid=$GUI_PID
    wait_until 20 "the mark on the clipboard" clip_is none
  }
  drag_press() { # x y button: the compositor drags once the program asked it to
    local asked
    asked=$(moves_asked)
    gui_input "move $1 $2" "down $3"
    if on_bar $(($1 - wx)) $(($2 - wy)); then wait_until 20 "move asked by a press on the caption bar" more_moves_than "$asked"; fi
  }
  allowed() { [[ $1 != iconsa2 && $1 != ctrl+m ]]; }
  # weston grants a menu the keyboard only for the serial of the last key
  # event, and the program asks with the press's: opened after the release
  # reached weston, a menu closes at once. A user holds a key longer than
  # the program takes to open a menu; the test holds it until the menu shows.
  held_for_menu() { [[ $1 == F4 || $1 == alt+Down || $1 == shift+F10 || $1 == Menu ]]; }
  unexpected() {
    local popups toplevels
    popups=$(views_of xdg_popup "$APP_PID"); toplevels=$(views_of xdg_toplevel "$APP_PID")
    ((popups == 0 && toplevels == 1)) || fail "windows of the program that no event opened: $popups menus, $toplevels windows"
  }
fi
clip_is() { local now; now=$(clip_read) || true; [[ $now == "$1" ]] || { echo "clipboard: ${now:0:40}" >&2; return 1; }; }

# --- The window's controls, and which panels are open.
# name left top width height, from the window's layout; the close button and
# the window menu's Chiudi are never pressed: the program would end.
controls=(
  "Button_su1 50 80 20 22" "Button_giu1 70 80 20 22" "SpeedButton4 126 81 127 25" "SpeedButton5 151 128 20 22"
  "SpeedButton1 273 128 25 25" "SpeedButton3 273 39 25 25" "iconsa1 247 9 16 14" "iconsa2 263 9 16 14"
  "iconsa3 279 9 16 14" "Icona 5 5 22 20" "SpeedButton2 249 279 25 25" "SpeedButton6 249 248 25 25"
  "SpeedButton7 249 306 25 25" "SpeedButton8 249 336 25 25" "SpeedButton9 408 139 177 24" "SpeedButton10 408 114 133 25"
)
# Plain clicks keep off what a press opens or turns, as only a press is
# followed by its wait: the window menu (a double click there closes the
# program), the caption buttons, the style menu, the panel arrows, saving
# and printing, and the spot clicked before Ctrl+C; and off the distance a
# double click may span.
keep_off=("5 5 22 20" "247 9 66 14" "151 128 20 22" "273 128 25 25" "273 39 25 25" "249 306 25 55" "240 54 1 1")
off_limits() { # x y
  local r l t w h
  for r in "${keep_off[@]}"; do
    read -r l t w h <<<"$r"
    (($1 >= l - 6 && $1 < l + w + 6 && $2 >= t - 6 && $2 < t + h + 6)) && return 0
  done
  return 1
}
in_box() { (($1 >= $3 && $1 < $3 + $5 && $2 >= $4 && $2 < $4 + $6)); } # x y left top width height

# Every change of the panels is awaited, so these always say what is open.
lower=0
side=0
in_shape() { # x y: on an open panel
  in_box "$1" "$2" 0 0 320 180 || { ((lower)) && in_box "$1" "$2" 0 190 320 220; } || { ((side)) && in_box "$1" "$2" 330 0 300 180; }
}
panels() { # lower side: they turn so, and the window shows it
  lower=$1; side=$2
  [[ -n $loose ]] || wait_until 20 "panels $lower $side (lower, side) after event $n" panels_shown "$lower" "$side"
}
all_panels() { if ((lower && side)); then panels 0 0; else panels 1 1; fi; }
# effect NAME BUTTON: what a press does to the panels, awaited; then what it opens.
effect() {
  case $1,$2 in
    SpeedButton1,1) panels $((!lower)) "$side" ;;
    SpeedButton3,1) panels "$lower" $((!side)) ;;
    iconsa3,*) all_panels ;;
  esac
  if [[ -z $replay ]]; then
    after_open "$(opens "$1" "$2")"
  elif [[ -n $loose && $1 == iconsa2 ]]; then
    # A log of other origins holds no restore, nor the closing of a box,
    # which keeps the window from minimising.
    settle
    if box_shown 2>/dev/null; then note "a box is open"; else note restore; do_restore; fi
  fi
}
opens() { # name button: a menu, a box or dialog, or the window gone
  case $1,$2 in
    Icona,1) echo window_menu ;;
    SpeedButton5,1) echo style_menu ;;
    iconsa1,*) echo box ;;
    SpeedButton7,1) ((lower)) && echo save ;;
    SpeedButton8,1) ((lower)) && echo box ;;
    iconsa2,*) echo minimised ;;
  esac
  return 0
}

n=0
note() { printf '%5d %.2f %s\n' "$n" "$(($(gui_now_ms) - started))e-3" "$*" >>"$log"; }
at() { echo "move $((wx + $1)) $((wy + $2))"; }
# The pointer rests off every control after each event, so that no hint
# pops up while a wait goes on.
rest() { at 600 300; }

# --- Events, each sent and then awaited where it opens or turns something.
do_press() { # name button x y
  gui_input "$(at "$3" "$4")" "down $2" "up $2" "$(rest)"
  effect "$1" "$2"
}
do_click() { gui_input "$(at "$2" "$3")" "down $1" "up $1" "$(rest)"; }
do_double() { gui_input "$(at "$1" "$2")" "down 1" "up 1" "sleep $3" "down 1" "up 1" "$(rest)"; }
# A key that acts on the panels or opens something reaches the window only
# while it is active (a click on the wood before it makes it so).
needs_focus() { [[ $1 == F* || $1 == ctrl+* || $1 == alt+* || $1 == shift+* || $1 == Menu ]]; }
do_key() {
  if needs_focus "$1" && [[ -z $loose ]]; then wait_until 20 "active window for $1" window_active; fi
  if held_for_menu "$1"; then
    gui_input "keydown $1"; wait_until 20 "menu opened by $1" menu_open; gui_input "keyup $1"
  else
    gui_input "key $1"
  fi
  case $1 in
    F8) panels $((!lower)) "$side" ;;
    F9) panels "$lower" $((!side)) ;;
    F11) all_panels ;;
    ctrl+[cx]) panels 1 "$side" ;;
    # Saving and printing open their box over the window: the panels are
    # looked at once it is closed.
    ctrl+[sp]) panels_later=1 ;;
  esac
}
# drag x y dx dy button: pressed on the bar, moved in five steps, released;
# the window must then stand where the pointer took it.
do_drag() {
  local x=$1 y=$2 dx=$3 dy=$4 b=$5 i cmd=() x0=$wx y0=$wy
  for ((i = 1; i <= 5; i++)); do cmd+=("$(at $((x + dx * i / 5)) $((y + dy * i / 5)))"); done
  drag_press $((wx + x)) $((wy + y)) "$b"
  gui_input "${cmd[@]}" "up $b"
  on_bar "$x" "$y" || { dx=0; dy=0; }
  if [[ -n $loose ]]; then
    # Where a drag of another origin took the window, once the program has handled it.
    settle; where
  else
    wait_until 20 "window moved by $dx,$dy from $x0,$y0 after a drag" window_at $((x0 + dx)) $((y0 + dy))
  fi
  gui_input "$(rest)"
}
on_bar() { (($1 >= 27 && $1 < 247 && $2 >= 5 && $2 < 25)); }
window_at() { where; ((wx == $1 && wy == $2)) || { echo "the window is at $wx,$wy" >&2; return 1; }; }
# after_open WHAT: waits for what a press or key opens, then closes it.
after_open() {
  case $1 in
    window_menu | style_menu | context_menu) menu_keys "${1/_/ }" ;;
    box) box_keys ;;
    save) box_keys save ;;
    minimised) note restore; do_restore ;;
  esac
}
menu_keys() { # window menu|style menu|context menu
  local downs key
  case $1 in style*) downs=$((RANDOM % 13)) ;; *) downs=$((RANDOM % 4)) ;; esac
  key=$( ((RANDOM % 3)) && echo Return || echo Escape)
  # The text boxes' own menus are only looked at.
  [[ $1 == context* ]] && key=Escape
  # A menu opened by the mouse starts on no item, where Return does nothing.
  [[ $key == Return && $downs == 0 ]] && downs=1
  [[ $1 == window* && $key == Return && $downs == "${no_pick:-}" ]] && key=Escape
  note "keys $1: $downs Down, $key"
  send_menu_keys "$1" "$downs" "$key"
}
send_menu_keys() { # menu downs key
  local keys=() i
  for ((i = 0; i < $2; i++)); do keys+=("key Down"); done
  if [[ -n $loose ]]; then settle; menu_open 2>/dev/null || { note "no $1 open"; return 0; }; fi
  wait_until 20 "$1 open" menu_open
  gui_input "${keys[@]}" "key $3"
  # A log of other origins may hold Return on no item: the menu stays.
  [[ $3 == Return && $2 == 0 ]] && return 0
  wait_until 20 "$1 closed" not menu_open
  # The window menu's items: all panels, (resize), minimise, (maximise), sound.
  if [[ $1 == window* && $3 == Return ]]; then
    case $2 in
      1) all_panels ;;
      2) [[ -n $replay && -z $loose ]] || { note restore; do_restore; } ;;
    esac
  fi
}
do_restore() { wait_until 20 "minimised window" minimised; restore; }
box_keys() { # [save]: Return on the save dialog would ask, the second time, whether to overwrite
  local key
  key=$( ((RANDOM % 2)) && [[ -z ${1:-} ]] && echo Return || echo Escape)
  note "keys box: $key"
  send_box_keys "$key"
}
send_box_keys() {
  if [[ -n $loose ]]; then settle; box_shown 2>/dev/null || { note "no box open"; return 0; }; fi
  wait_until 20 "box or dialog" box_ready
  gui_input "key $1"
  wait_until 20 "closing of the box or dialog by $1" not box_shown
  if [[ -n $panels_later ]]; then panels_later=; panels 1 "$side"; fi
}
panels_later=

# --- The check: the window still answers.
check() {
  local lines
  while box_shown 2>/dev/null; do note "check keys box: Escape"; send_box_keys Escape; done
  while menu_open 2>/dev/null; do note "check keys menu: Escape"; gui_input "key Escape"; wait_until 20 "closed menu" not menu_open; done
  if [[ -n $loose ]]; then
    # Which panels are open is not known: the shape tells.
    for lower in 0 1; do for side in 0 1; do panels_shown "$lower" "$side" 2>/dev/null && break 2; done; done
  fi
  if ! ((lower)); then check_press SpeedButton1 285 140; lower=1; wait_until 20 "lower panel opened by the check" panels_shown 1 "$side"; fi
  clip_mark
  check_press Button_su1 60 91; check_press SpeedButton4 189 93; check_press SpeedButton6 261 260
  wait_until 20 "a list on the clipboard after the check's Copia" clip_list
  lines=$listed
  check_press Button_su1 60 91; check_press SpeedButton4 189 93; check_press SpeedButton6 261 260
  wait_until 20 "a list of $((lines + 1)) names on the clipboard after one name more" clip_list $((lines + 1))
  echo "soak: event $n, the window answers ($listed names); $(($(gui_now_ms) - started)) ms"
}
check_press() { note "check $1 button 1 at $2,$3"; do_click 1 "$2" "$3"; }
clip_list() { # [lines]: the clipboard holds a list (of that many names); sets listed
  local text
  text=$(clip_read) || true
  listed=$(grep -c $'^    [^ ].*\r$' <<<"$text" || true)
  ((listed > 0 && listed == $(wc -l <<<"$text"))) || { echo "the clipboard holds '${text:0:40}'" >&2; return 1; }
  [[ -z ${1:-} || $listed == "$1" ]] || { echo "the clipboard holds $listed names" >&2; return 1; }
}

# --- Random events.
keys_plain=(Return KP_Enter plus minus KP_Add KP_Subtract F8 F9 F11 ctrl+c ctrl+x)
keys_opening=("F1 box" "F4 style_menu" "alt+Down style_menu" "shift+F10 window_menu" "Menu window_menu"
  "ctrl+s save" "ctrl+p box" "ctrl+m minimised")
random_event() {
  local r=$((RANDOM % 100)) name l t w h x y b what k gap
  if ((r < 38)); then
    read -r name l t w h <<<"${controls[RANDOM % ${#controls[@]}]}"
    allowed "$name" || return 0
    x=$((l + 2 + RANDOM % (w - 4))); y=$((t + 2 + RANDOM % (h - 4)))
    b=$( ((RANDOM % 8)) && echo 1 || echo 3)
    # Off the window the window manager would open a menu of its own.
    [[ $b == 1 ]] || in_shape "$x" "$y" || return 0
    note "press $name button $b at $x,$y"
    do_press "$name" "$b" "$x" "$y"
    # Another left press on the icon soon after would be a double click.
    if [[ $name == Icona ]]; then note "click 100,170"; do_click 1 100 170; fi
  elif ((r < 83)); then
    x=$((RANDOM % 637)); y=$((RANDOM % 526))
    off_limits "$x" "$y" && return 0
    if ((r < 66)); then
      note "click $x,$y"; do_click 1 "$x" "$y"
    elif ((r < 76)); then
      in_shape "$x" "$y" || return 0
      note "right $x,$y"; do_click 3 "$x" "$y"
      if in_box "$x" "$y" 131 47 116 14 || { ((lower)) && in_box "$x" "$y" 48 250 193 115; }; then after_open context_menu; fi
    else
      gap=0.$(printf '%03d' $((30 + RANDOM % 100)))
      note "double $x,$y gap $gap"; do_double "$x" "$y" "$gap"
    fi
  elif ((r < 90)); then
    random_drag
  elif ((r < 98)); then
    k=${keys_plain[RANDOM % ${#keys_plain[@]}]}
    if needs_focus "$k"; then note "click 100,170"; do_click 1 100 170; fi
    # Ctrl+C copies a selection of the text box that has the focus instead
    # of the list: a click in the name field takes the focus and clears its selection.
    if [[ $k == ctrl+c ]]; then note "click 240,54"; do_click 1 240 54; fi
    note "key $k"; do_key "$k"
  else
    read -r k what <<<"${keys_opening[RANDOM % ${#keys_opening[@]}]}"
    allowed "$k" || return 0
    note "click 100,170"; do_click 1 100 170
    note "key $k"; do_key "$k"
    after_open "$what"
  fi
}
random_drag() {
  local x=$((27 + RANDOM % 220)) y=$((6 + RANDOM % 18)) dx dy b
  # The window stays whole on the screen.
  dx=$((RANDOM % 121 - 60)); dy=$((RANDOM % 81 - 40))
  ((wx + dx < 0)) && dx=$((-wx)); ((wx + dx > screen_w - 637)) && dx=$((screen_w - 637 - wx))
  ((wy + dy < 0)) && dy=$((-wy)); ((wy + dy > screen_h - 526)) && dy=$((screen_h - 526 - wy))
  b=$( ((RANDOM % 6)) && echo 1 || echo 3)
  note "drag $x,$y by $dx,$dy button $b"
  do_drag "$x" "$y" "$dx" "$dy" "$b"
}

# --- Replay: each line as it was sent, with the same waits.
replay_line() {
  local kind rest
  read -r n _ kind rest <<<"$1"
  case $kind in
    press) [[ $rest =~ ^([A-Za-z0-9_]+)\ button\ ([0-9])\ at\ (-?[0-9]+),(-?[0-9]+)$ ]] || return 1
      note "press $rest"; do_press "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}" "${BASH_REMATCH[4]}" ;;
    click | right) [[ $rest =~ ^(-?[0-9]+),(-?[0-9]+)$ ]] || return 1
      note "$kind $rest"; do_click "$([[ $kind == click ]] && echo 1 || echo 3)" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" ;;
    double) [[ $rest =~ ^(-?[0-9]+),(-?[0-9]+)\ gap\ ([0-9.]+)$ ]] || return 1
      note "double $rest"; do_double "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}" ;;
    drag) [[ $rest =~ ^(-?[0-9]+),(-?[0-9]+)\ by\ (-?[0-9]+),(-?[0-9]+)\ button\ ([0-9])$ ]] || return 1
      note "drag $rest"; do_drag "${BASH_REMATCH[@]:1}" ;;
    key) note "key $rest"; do_key "$rest" ;;
    keys) if [[ $rest =~ ^(window\ menu|style\ menu|context\ menu):\ ([0-9]+)\ Down,\ ([A-Za-z]+)$ ]]; then
        note "keys $rest"; send_menu_keys "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}"
      elif [[ $rest =~ ^box:\ ([A-Za-z]+)$ ]]; then
        note "keys $rest"; send_box_keys "${BASH_REMATCH[1]}"
      else return 1; fi ;;
    restore) note restore; do_restore ;;
    check) if [[ $n != "${checked:-}" ]]; then check; checked=$n; fi ;;
    *) return 1 ;;
  esac
}

start_program
where
if [[ -n $replay ]]; then
  while IFS= read -r line; do
    [[ -n $line ]] || continue
    replay_line "$line" || fail "cannot replay line: $line"
    gui_alive "$APP_PID" || fail "the program ended at event $n"
  done <"$replay"
else
  RANDOM=$seed
  every=250
  for ((n = 1; n <= events; n++)); do
    random_event
    gui_alive "$APP_PID" || fail "the program ended at event $n"
    # Nothing opens but what an event waits for; looked at now and then, as it costs.
    ((n % 10)) || unexpected
    ((n % every)) || check
  done
  n=$events
  ((events % every == 0)) || check
fi
# The program still ends as asked, with exit code 0 (and, on X11, no leak
# after all that under the sanitizers).
note "click 100,170"; do_click 1 100 170
wait_until 20 "active window for Ctrl+Q" window_active
gui_input "key ctrl+q"
gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "Ctrl+Q after the events gave exit code $APP_EXIT"
echo "soak: ok, $n events in $(($(gui_now_ms) - started)) ms"
