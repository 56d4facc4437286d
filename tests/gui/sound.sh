#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Hears the click: a private PulseAudio with a null sink stands in for the
# speakers, ALSA reaches it through its pulse plugin, and what the sink
# played is recorded from its monitor and measured with sox. Then, with no
# sound server and no card, Play must give up at once and show nothing.
source "$(dirname "$0")/lib.sh"
play=$1
sound=$2

work=$GUI_TMP
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
export QT_QPA_PLATFORM=offscreen
unset PULSE_LATENCY_MSEC
GUI_LOGS+=("$work/pulse.log")

# As root it warns that it is not meant for root, and runs all the same.
gui_spawn pulseaudio -n --daemonize=no --system=no --exit-idle-time=-1 --log-target=stderr \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=nullsink" >"$work/pulse.log" 2>&1
wait_until 30 "answer from the sound server" pactl info
pactl set-default-sink nullsink

readers_are() { # n: how many streams read the sink's monitor
  local n
  n=$(pactl list source-outputs short | wc -l)
  ((n == $1)) || { echo "$n readers" >&2; return 1; }
}
monitor_runs() { pactl list sources short | awk '$2 == "nullsink.monitor" {print $NF}' | grep -x RUNNING; }
no_player() { [[ -z $(pactl list sink-inputs short) ]]; }
# Without a reader that keeps up, the null sink holds ~2 s of sound back.
gui_spawn parecord --latency-msec=10 -d nullsink.monitor --raw >/dev/null
wait_until 20 "reader on the sink's monitor" readers_are 1
wait_until 20 "running monitor" monitor_runs
gui_spawn parecord --latency-msec=20 -d nullsink.monitor --file-format=wav "$work/rec.wav"
rec=$GUI_PID
wait_until 20 "second reader on the sink's monitor" readers_are 2
# A fresh null sink starts its first stream about a second late; get that
# over with on a little silence before the click is timed.
sox -n -r 11025 -c 1 -b 8 "$work/quiet.wav" trim 0 0.05
paplay "$work/quiet.wav"
wait_until 20 "end of the silence's stream" no_player

size() { stat -c %s "$work/rec.wav"; }
result=$("$play")
echo "with a sound server: $result"
# The recorder has caught up once it holds 0.3 s more than when Play returned.
byte_rate=$(od -An -tu4 -j28 -N4 "$work/rec.wav" | tr -d ' ')
((byte_rate > 0)) || fail "the recording has no byte rate in its header"
enough=$(($(size) + byte_rate * 3 / 10))
recorded_past() { (($(size) >= enough)) || { echo "$(size) of $enough bytes" >&2; return 1; }; }
wait_until 20 "recording past the click" recorded_past
kill -INT "$rec"
wait_until 20 "end of the recorder" not gui_alive "$rec"
wait "$rec" || true
gui_forget "$rec"

[[ $result =~ ^played=1\ box=0\ ms=([0-9]+)$ ]] || fail "the click was not played: $result"
ms=${BASH_REMATCH[1]}
# Synchronous: back only once the 177 ms click has gone out.
((ms >= 150 && ms <= 1500)) || fail "Play returned after $ms ms, not after the click"

stat_of() { sox "$@" -n stat 2>&1; }
field() { awk -F: -v k="$1" '$1 ~ k { gsub(/ /, "", $2); print $2 }'; }
whole=$(stat_of "$work/rec.wav")
echo "$whole"
peak=$(field 'Maximum amplitude' <<<"$whole")
awk -v p="$peak" 'BEGIN { exit !(p >= 0.8) }' || fail "the loudest recorded sample is $peak, not near full scale"

# The click's audible length, from the first to the last sample above
# -40 dB, against the same measure of the sound the program holds.
audible() {
  sox "$1" "$work/trimmed.wav" silence 1 0 1% reverse silence 1 0 1% reverse
  stat_of "$work/trimmed.wav"
}
heard=$(audible "$work/rec.wav")
made=$(audible "$sound")
length=$(field 'Length \\(seconds\\)' <<<"$heard")
expected=$(field 'Length \\(seconds\\)' <<<"$made")
rms=$(field 'RMS +amplitude' <<<"$heard")
echo "click heard: $length s (made: $expected s), RMS $rms"
awk -v l="$length" -v e="$expected" 'BEGIN { d = l - e; exit !(d > -0.02 && d < 0.02) }' \
  || fail "the recorded click lasts $length s, the sound $expected s"
awk -v r="$rms" 'BEGIN { exit !(r >= 0.05) }' || fail "the recorded click is too quiet (RMS $rms)"

# No server and an ALSA whose default device is a card that is not there.
cat >"$work/alsa.conf" <<'CONF'
pcm.!default { type hw card 99 }
CONF
result=$(PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH=$work/alsa.conf "$play")
echo "without a device: $result"
[[ $result =~ ^played=0\ box=0\ ms=([0-9]+)$ ]] || fail "without a device: $result"
((BASH_REMATCH[1] <= 100)) || fail "without a device Play took ${BASH_REMATCH[1]} ms"
echo "PASS"
