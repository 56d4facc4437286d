#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Printing through a real CUPS queue: a PDF printer as the default printer
# receives the list; without a scheduler, or with queues but no default
# printer, the program says it cannot begin and nothing is printed.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

conf=/etc/cups/cups-pdf.conf
out=$(mktemp -d)
chmod 0777 "$out"
started_cupsd=
cp "$conf" "$out/cups-pdf.conf.orig"
cleanup() {
  lpadmin -x OrvaldiPDF 2>/dev/null || true
  lpadmin -x OrvaldiSpare 2>/dev/null || true
  cp "$out/cups-pdf.conf.orig" "$conf"
  [[ -n $started_cupsd ]] && kill "$started_cupsd" 2>/dev/null || true
}
trap cleanup EXIT

start_cupsd() {
  if ! lpstat -r 2>/dev/null | grep 'is running' >/dev/null; then
    setsid /usr/sbin/cupsd -f >/dev/null 2>&1 &
    started_cupsd=$!
  fi
  for _ in $(seq 100); do lpstat -r 2>/dev/null | grep 'is running' >/dev/null && return 0; sleep 0.1; done
  fail "cupsd did not start"
}
stop_cupsd() {
  pkill -x cupsd || true
  for _ in $(seq 100); do pgrep -x cupsd >/dev/null || { started_cupsd=; return 0; }; sleep 0.1; done
  fail "cupsd did not stop"
}
add_queue() { # name
  lpadmin -p "$1" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    -o PageSize=Letter -o Resolution=600dpi -o pdftops-renderer-default=pdftocairo
}
pdfs() { find "$out" -name '*.pdf' | sort; }

# Makes a list, copies it (so we know what it holds) and prints it.
print_list() {
  gui_start_app "$exe"; sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
  click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.4; }
  click 190 93; click 285 140; click 261 260
  xclip -o -selection clipboard >"$out/list.txt"
  click 261 348
}
# The error box: a second window titled like the program.
expect_error_box() {
  local boxes
  for _ in $(seq 50); do
    boxes=$(xdotool search --onlyvisible --pid "$APP_PID" --name '^Orvaldi$' | wc -l)
    ((boxes >= 2)) && break
    sleep 0.1
  done
  ((boxes >= 2)) || fail "$1: no error box"
  import -window root "$shots/print-$2.png"
  xdotool key Return; sleep 0.3
  ((boxes = $(xdotool search --onlyvisible --pid "$APP_PID" --name '^Orvaldi$' | wc -l)))
  ((boxes == 1)) || fail "$1: the box did not close"
}

gui_start_wm
sed -i "s|^#\{0,1\}Out .*|Out $out|" "$conf"
start_cupsd
add_queue OrvaldiPDF
lpadmin -d OrvaldiPDF

# --- The default printer gets the list.
print_list
for _ in $(seq 200); do [[ -n $(pdfs) ]] && break; sleep 0.1; done
pdf=$(pdfs | head -n1)
[[ -n $pdf ]] || fail "no PDF arrived from the print queue"
sleep 0.5
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[[ $pages -eq 1 ]] || fail "the default list printed on $pages pages"
pdftotext -layout "$pdf" "$out/printed.txt"
grep -q 'Orvaldi' "$out/printed.txt" || fail "no title on the page"
while IFS= read -r line; do
  name=${line%$'\r'}; name=${name#    }
  grep -qF -- "$name" "$out/printed.txt" || fail "name '$name' missing from the page"
done <"$out/list.txt"
size=$(pdfinfo "$pdf" | awk '/^Page size:/ {print $3 "x" $5}')
[[ $size == 612x792 ]] || fail "page size $size is not Letter"
wmctrl -i -c "$APP_WIN"; gui_wait_exit

# --- Queues but no default printer: refused, nothing printed.
add_queue OrvaldiSpare
lpadmin -x OrvaldiPDF
lpstat -d 2>&1 | grep -i 'no system default' >/dev/null || fail "a default printer is still set: $(lpstat -d)"
before=$(pdfs | wc -l)
print_list
expect_error_box "no default printer" no-default
sleep 1
[[ $(pdfs | wc -l) -eq $before ]] || fail "something was printed without a default printer"
[[ -z $(lpstat -o 2>/dev/null) ]] || fail "a job was queued without a default printer"
wmctrl -i -c "$APP_WIN"; gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"

# --- No scheduler at all: refused; a later click tries again.
stop_cupsd
print_list
expect_error_box "no scheduler" no-cups
xdotool mousemove $((X + 261)) $((Y + 348)) click 1
expect_error_box "second try" no-cups-again
wmctrl -i -c "$APP_WIN"; gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"
echo "print: ok"
