#!/bin/sh
# Synthesises the three drill sounds into data/sounds with sox:
#   chimes.wav  a right answer: a bright rising chime (C6 E6 G6)
#   chord.wav   a wrong answer: a soft, low falling minor chord
#   tada.wav    ten right answers: a short fanfare ending on a major chord
# All are 44.1 kHz 16-bit mono, well under two seconds.
# Run from anywhere: sh scripts/make_sounds.sh   (needs Debian's sox)
# sox runs with -R (repeatable), so a rerun writes the very same files.
set -e
out="$(cd "$(dirname "$0")/.." && pwd)/data/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rate="-r 44100 -b 16 -c 1"

# One plucked note: a note name, its length, and its start offset in seconds.
note() {  # file note length delay
  sox -R -n $rate "$1" synth "$3" pluck "$2" fade 0 "$3" 0.15 pad "$4" 0.6
}

# chimes: three plucked notes a tenth of a second apart, ringing together.
note "$tmp/c1.wav" C6 0.9 0.00
note "$tmp/c2.wav" E6 0.8 0.09
note "$tmp/c3.wav" G6 0.7 0.18
sox -R -V1 -m "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav" $rate "$out/chimes.wav" lowpass 6000 \
    gain -n -3 reverb 30 50 60 trim 0 1.0 fade 0 1.0 0.3

# chord: a low A minor chord of soft triangle tones, gliding down a little.
sox -R -n $rate "$out/chord.wav" synth 0.8 triangle 220-196 triangle 261.63-233.08 triangle 329.63-293.66 \
    tremolo 6 20 lowpass 1500 gain -n -6 fade q 0.03 0.8 0.35

# tada: two short pick-up notes, then a held C major chord.
note "$tmp/t1.wav" G4 0.14 0.00
note "$tmp/t2.wav" G4 0.14 0.16
for n in C5 E5 G5 C6; do
  sox -R -n $rate "$tmp/h$n.wav" synth 1.1 pluck $n fade 0 1.1 0.5 pad 0.32 0.4
done
sox -R -V1 -m "$tmp/t1.wav" "$tmp/t2.wav" "$tmp/hC5.wav" "$tmp/hE5.wav" "$tmp/hG5.wav" "$tmp/hC6.wav" $rate "$out/tada.wav" lowpass 6000 \
    gain -n -3 reverb 25 50 50 trim 0 1.5 fade 0 1.5 0.4

for f in chimes chord tada; do
  printf '%s: ' "$f.wav"; soxi -D "$out/$f.wav"
done
