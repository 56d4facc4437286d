#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
# Hears the click: a private PulseAudio with a null sink stands in for the
# speakers, ALSA reaches it through its pulse plugin, and what the sink
# played is recorded from its monitor and measured with sox. Then, with no
# sound server and no card, Play must give up at once and show nothing.
set -euo pipefail
play=$1
sound=$2

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/pulse.log ]] && sed 's/^/pulseaudio: /' "$work/pulse.log" >&2
  exit 1
}

mkdir -m 700 "$work/run" "$work/home"
export XDG_RUNTIME_DIR=$work/run HOME=$work/home
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
export QT_QPA_PLATFORM=offscreen
unset PULSE_LATENCY_MSEC

# As root it warns that it is not meant for root, and runs all the same.
pulseaudio -n --daemonize=no --system=no --exit-idle-time=-1 --log-target=stderr \
  -L "module-native-protocol-unix auth-anonymous=1" \
  -L "module-null-sink sink_name=nullsink" >"$work/pulse.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || fail "the sound server did not start"
pactl set-default-sink nullsink

# Without a reader that keeps up, the null sink holds ~2 s of sound back.
readers() { pactl list source-outputs short | wc -l; }
parecord --latency-msec=10 -d nullsink.monitor --raw >/dev/null &
pids+=($!)
for _ in $(seq 50); do (($(readers) == 1)) && break; sleep 0.1; done
sleep 0.3
parecord --latency-msec=20 -d nullsink.monitor --file-format=wav "$work/rec.wav" &
rec=$!
pids+=($rec)
for _ in $(seq 50); do (($(readers) == 2)) && break; sleep 0.1; done
(($(readers) == 2)) || fail "the recorders did not connect"
# A fresh null sink starts its first stream about a second late; get that
# over with on a little silence before the click is timed.
sox -n -r 11025 -c 1 -b 8 "$work/quiet.wav" trim 0 0.05
paplay "$work/quiet.wav"
sleep 0.3

result=$("$play")
echo "with a sound server: $result"
sleep 0.5
kill -INT "$rec"
wait "$rec" || true
pids=("${pids[@]:0:2}") # the server and the reader that keeps up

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
