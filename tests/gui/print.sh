#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Printing through a real CUPS scheduler: a PDF printer as the default printer
# receives the list; without a scheduler, or with queues but no default
# printer, the program says it cannot begin and nothing is printed.
#
# The scheduler is one of our own, with its configuration, spool, logs and
# socket in this script's folder; the machine's printers and scheduler (if
# any) are never touched. Its PDF printer is a backend of our own: the usual
# PDF backend reads its settings from a fixed system file only.
source "$(dirname "$0")/lib.sh"
exe=$1
shots=$2
mkdir -p "$shots"

# Only the scheduler's own default printer may count.
unset PRINTER LPDEST CUPS_SERVERROOT
cups=$GUI_TMP/cups
out=$GUI_TMP/printed
mkdir -p "$cups"/{conf,spool,cache,state,ssl,log,bin/backend} "$out"
# Filters run as lp and read the spool from in here.
chmod 711 "$GUI_TMP"
chmod 755 "$cups"
for dir in cgi-bin daemon driver filter monitor notifier; do ln -s "/usr/lib/cups/$dir" "$cups/bin/$dir"; done
# Turns the PostScript of the queue's driver into PDF; the file appears whole.
cat >"$cups/bin/backend/orvaldi-pdf" <<BACKEND
#!/bin/sh
[ \$# -eq 0 ] && { echo 'file orvaldi-pdf "Orvaldi PDF" "PDF in a folder"'; exit 0; }
set -e
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile="$out/.job-\$1" "\${6:--}"
mv "$out/.job-\$1" "$out/job-\$1.pdf"
BACKEND
chmod 700 "$cups/bin/backend/orvaldi-pdf"  # not for others: it runs as root and writes here
cat >"$cups/conf/cups-files.conf" <<CONF
ServerRoot $cups/conf
ServerBin $cups/bin
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
ServerKeychain $cups/ssl
Printcap $cups/printcap
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
SystemGroup root
CONF
cat >"$cups/conf/cupsd.conf" <<CONF
Listen $cups/socket
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
GUI_LOGS+=("$cups/log/error_log")
export CUPS_SERVER=$cups/socket

# Under a name of its own: whatever stops schedulers by name leaves it be.
ln -s /usr/sbin/cupsd "$cups/orvaldi-cupsd"
scheduler_runs() { lpstat -r 2>&1 | grep 'is running'; }
# Its temporary files go to its spool: this script's TMPDIR is closed to lp.
gui_spawn env -u TMPDIR "$cups/orvaldi-cupsd" -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf" >"$cups/log/stdout" 2>&1
cupsd_pid=$GUI_PID
wait_until 30 "answer from our scheduler" scheduler_runs

add_queue() { # name
  lpadmin -p "$1" -E -v orvaldi-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
    -o PageSize=Letter -o Resolution=600dpi -o pdftops-renderer-default=pdftocairo 2>&1 \
    | { grep -v 'drivers are deprecated' || true; } >&2
}
pdfs() { find "$out" -name '*.pdf' | sort; }
jobs_ever() { lpstat -W all -o | wc -l; }

clipboard_to() { xclip -o -selection clipboard >"$1" 2>/dev/null && [[ -s $1 ]]; }
# Makes a list, copies it (so we know what it holds) and prints it.
print_list() {
  gui_start_app "$exe"
  eval "$(xdotool getwindowgeometry --shell "$APP_WIN")"
  click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
  click 190 93; click 285 140
  wait_until 20 "open lower panel" gui_painted $((X + 10)) $((Y + 400))
  click 261 260
  wait_until 20 "list on the clipboard" clipboard_to "$GUI_TMP/list.txt"
  click 261 348
}
# The error box: a second window titled like the program.
expect_error_box() {
  local box geo
  wait_until 20 "error box ($1)" gui_count_windows "$APP_PID" '^Orvaldi$' 2 99
  box=$(xdotool search --onlyvisible --pid "$APP_PID" --name '^Orvaldi$' | grep -vx "$APP_WIN" | head -n1)
  wait_until 20 "focus on the error box ($1)" gui_active "$box"
  geo=$(xdotool getwindowgeometry --shell "$box")
  wait_until 20 "still picture of the error box ($1)" \
    gui_still "$(sed -n 's/^X=//p' <<<"$geo")" "$(sed -n 's/^Y=//p' <<<"$geo")" \
    "$(sed -n 's/^WIDTH=//p' <<<"$geo")" "$(sed -n 's/^HEIGHT=//p' <<<"$geo")"
  import -window root "$shots/print-$2.png"
  xdotool key Return
  wait_until 20 "closing of the error box ($1)" gui_count_windows "$APP_PID" '^Orvaldi$' 1
}

gui_start_wm
add_queue OrvaldiPDF
lpadmin -d OrvaldiPDF

# --- The default printer gets the list.
print_list
printed() { [[ -n $(pdfs) ]]; }
wait_until 60 "PDF from the print queue" printed
pdf=$(pdfs | head -n1)
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[[ $pages -eq 1 ]] || fail "the default list printed on $pages pages"
pdftotext -layout "$pdf" "$out/printed.txt"
grep -q 'Orvaldi' "$out/printed.txt" || fail "no title on the page"
while IFS= read -r line; do
  name=${line%$'\r'}; name=${name#    }
  grep -qF -- "$name" "$out/printed.txt" || fail "name '$name' missing from the page"
done <"$GUI_TMP/list.txt"
size=$(pdfinfo "$pdf" | awk '/^Page size:/ {print $3 "x" $5}')
[[ $size == 612x792 ]] || fail "page size $size is not Letter"
wmctrl -i -c "$APP_WIN"; gui_wait_exit

# --- Queues but no default printer: refused, nothing printed.
add_queue OrvaldiSpare
lpadmin -x OrvaldiPDF
lpstat -d 2>&1 | grep -i 'no system default' >/dev/null || fail "a default printer is still set: $(lpstat -d)"
pdfs_before=$(pdfs | wc -l)
jobs_before=$(jobs_ever)
print_list
expect_error_box "no default printer" no-default
wmctrl -i -c "$APP_WIN"; gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"
# The program has ended: any job it sent is in the scheduler's history.
[[ $(jobs_ever) -eq $jobs_before ]] || fail "a job was sent without a default printer: $(lpstat -W all -o)"
[[ $(pdfs | wc -l) -eq $pdfs_before ]] || fail "something was printed without a default printer"

# --- No scheduler at all: ours stopped, the program still pointed at its
# socket. Refused; a later click tries again.
gui_stop "$cupsd_pid"
scheduler_runs >/dev/null && fail "the scheduler still answers"
print_list
expect_error_box "no scheduler" no-cups
xdotool mousemove $((X + 261)) $((Y + 348)) click 1
expect_error_box "second try" no-cups-again
wmctrl -i -c "$APP_WIN"; gui_wait_exit
[[ $APP_EXIT -eq 0 ]] || fail "exit code $APP_EXIT"
echo "print: ok"
