#!/usr/bin/env python3
"""Synthesises the game's sound cues as 16-bit mono PCM ".wav" files.

    python3 tools/art/make_sounds.py [ITEMS_FOLDER]

writes data/128.wav to data/134.wav (the cues of the editing game) and
GLF/launch.wav, goodsnd.wav, badsnd.wav, no.wav, vibs.wav and goodbye.wav
(the reward game) into the Items folder (by default the one at the top of
the repository). Every sound is built from tones and filtered noise made
here; nothing is recorded. The noise comes from a fixed generator, so
running the script again gives the same bytes.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
NYQUIST = RATE / 2
TWO_PI = 2 * math.pi


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semitone += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semitone + 12 * (octave - 4)) / 12)


class Noise:
    """White noise from a 32-bit linear congruential generator: unlike the
    library's generators, its sequence is fixed by this file alone."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def envelope(i, n, attack, release, decay=None):
    """Gain at sample i of n: a linear attack and release (in seconds) so that
    nothing clicks, and between them either a hold or an exponential decay
    with the given time constant."""
    t = i / RATE
    left = (n - i) / RATE
    gain = 1.0
    if attack > 0 and t < attack:
        gain = t / attack
    if release > 0 and left < release:
        gain = min(gain, left / release)
    if decay:
        gain *= math.exp(-t / decay)
    return gain


def tone(freq, dur, partials=((1, 1.0),), attack=0.005, release=0.03, decay=None,
         vibrato=0.0, vibrato_rate=5.5, glide_to=None, bright_decay=None):
    """A tone of dur seconds made of partials (ratio, level). Partials above
    the Nyquist limit are left out. glide_to slides the pitch exponentially
    to another frequency; bright_decay lets the upper partials fade faster
    than the fundamental, as in struck and plucked instruments."""
    n = int(dur * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TWO_PI * vibrato_rate * t)
        phase += TWO_PI * f / RATE
        s = 0.0
        for ratio, level in partials:
            if f * ratio >= NYQUIST * 0.9:
                continue
            if bright_decay and ratio > 1:
                level *= math.exp(-t * (ratio - 1) / bright_decay)
            s += level * math.sin(phase * ratio)
        out[i] = s * envelope(i, n, attack, release, decay)
    return out


def bell(freq, dur, level=1.0):
    """A small bell: inharmonic partials, each dying away at its own pace."""
    partials = ((1.0, 1.0, 0.9), (2.0, 0.45, 0.5), (2.76, 0.3, 0.3),
                (4.07, 0.15, 0.18), (5.43, 0.08, 0.1))
    n = int(dur * RATE)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        s = 0.0
        for ratio, amp, tau in partials:
            if freq * ratio >= NYQUIST * 0.9:
                continue
            s += amp * math.exp(-t / (tau * dur)) * math.sin(TWO_PI * freq * ratio * t)
        out[i] = level * s * envelope(i, n, 0.002, 0.02)
    return out


def square(freq, dur, attack=0.003, release=0.02, decay=None, glide_to=None, odd_limit=9):
    """A soft square wave: odd harmonics up to odd_limit only, which keeps it
    round rather than harsh."""
    partials = tuple((k, 1.0 / k) for k in range(1, odd_limit + 1, 2))
    return tone(freq, dur, partials, attack, release, decay, glide_to=glide_to)


def saw(freq, dur, attack=0.01, release=0.04, decay=None, harmonics=12, vibrato=0.0,
        vibrato_rate=5.5):
    partials = tuple((k, 1.0 / k) for k in range(1, harmonics + 1))
    return tone(freq, dur, partials, attack, release, decay, vibrato=vibrato,
                vibrato_rate=vibrato_rate)


def swept_noise(dur, low, high, seed, q=0.7):
    """Noise through a band-pass filter whose centre rises from low to high
    and falls back, shaped like a breath: a whoosh."""
    n = int(dur * RATE)
    noise = Noise(seed)
    out = [0.0] * n
    band = lowpass = 0.0
    for i in range(n):
        x = i / n
        centre = low + (high - low) * math.sin(math.pi * x) ** 2
        f = 2 * math.sin(math.pi * centre / RATE)
        # A state-variable filter; its band-pass output is the whoosh.
        high_pass = noise.next() - lowpass - q * band
        band += f * high_pass
        lowpass += f * band
        out[i] = band * math.sin(math.pi * x) ** 1.5
    return out


def silence(dur):
    return [0.0] * int(dur * RATE)


def mix(*placed):
    """Adds sounds together; each is (start in seconds, samples, gain)."""
    length = max(int(start * RATE) + len(samples) for start, samples, _ in placed)
    out = [0.0] * length
    for start, samples, gain in placed:
        offset = int(start * RATE)
        for i, s in enumerate(samples):
            out[offset + i] += gain * s
    return out


def smooth(samples, cutoff):
    """A one-pole low-pass filter, to take the edge off bright sounds."""
    a = 1 - math.exp(-TWO_PI * cutoff / RATE)
    out = []
    y = 0.0
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def fade_tail(samples, dur=0.02):
    """Brings the last dur seconds down to silence."""
    n = min(len(samples), int(dur * RATE))
    for k in range(n):
        samples[len(samples) - 1 - k] *= k / n
    return samples


def write_wav(path, samples, peak):
    """Scales the sound so its loudest sample reaches peak (0 to 1) and writes
    it as 16-bit mono PCM."""
    top = max(abs(s) for s in samples) or 1.0
    scale = peak * 32767 / top
    frames = struct.pack("<%dh" % len(samples),
                         *(max(-32767, min(32767, int(round(s * scale)))) for s in samples))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


BRASS = ((1, 1.0), (2, 0.55), (3, 0.4), (4, 0.22), (5, 0.14), (6, 0.08))
MARIMBA = ((1, 1.0), (4, 0.25), (10, 0.05))
FLUTE = ((1, 1.0), (2, 0.18), (3, 0.06))


def about_fanfare():
    """A little fanfare: a rising arpeggio into a held major chord."""
    parts = []
    for k, name in enumerate(("G4", "C5", "E5")):
        parts.append((0.12 * k, tone(note(name), 0.16, BRASS, 0.012, 0.05,
                                     bright_decay=0.4), 0.8))
    for name, gain in (("C5", 0.55), ("E5", 0.5), ("G5", 0.6), ("C6", 0.35)):
        parts.append((0.36, tone(note(name), 0.9, BRASS, 0.02, 0.35, vibrato=0.004,
                                 bright_decay=0.6), gain))
    parts.append((0.36, tone(note("C3"), 0.9, ((1, 1.0), (2, 0.3)), 0.02, 0.4), 0.5))
    return smooth(mix(*parts), 4500)


def picture_chime():
    """A soft chime: two bells a fifth apart, the second a moment later."""
    return mix((0.0, bell(note("E6"), 0.7), 0.7), (0.09, bell(note("A5"), 0.6), 0.6))


def page_turn():
    """A page turning: a short whoosh with a light flick of paper at its end."""
    whoosh = swept_noise(0.34, 400, 2400, seed=130, q=0.5)
    flick = swept_noise(0.05, 2500, 5000, seed=1300, q=0.4)
    return smooth(mix((0.0, whoosh, 1.0), (0.25, flick, 0.4)), 4000)


def hint_ding():
    """Ding-ding: the same soft bell twice, the second a little higher."""
    return mix((0.0, bell(note("G6"), 0.32), 0.8), (0.17, bell(note("C7"), 0.45), 0.7))


def story_finished():
    """A cheerful two-second tune over a light bass, ending on a chord."""
    beat = 0.115
    melody = [("C5", 1), ("E5", 1), ("G5", 1), ("C6", 2), ("A5", 1), ("G5", 1),
              ("F5", 1), ("E5", 1), ("D5", 1), ("G5", 1), ("B5", 1)]
    parts = []
    t = 0.0
    for name, beats in melody:
        parts.append((t, tone(note(name), beats * beat + 0.12, MARIMBA, 0.004, 0.06,
                              decay=0.25, bright_decay=0.6), 0.8))
        t += beats * beat
    end = 2.0 - t
    for name in ("C5", "E5", "G5", "C6"):
        parts.append((t, tone(note(name), end, MARIMBA, 0.004, 0.2, decay=0.3,
                                 bright_decay=0.6), 0.45))
    low = ((1, 1.0), (2, 0.2))
    for k, name in enumerate(("C3", "A2", "F2", "G2")):
        parts.append((3 * k * beat, tone(note(name), 3 * beat, low, 0.01, 0.08, decay=0.25),
                      0.5))
    parts.append((t, tone(note("C3"), end, low, 0.01, 0.2, decay=0.35), 0.5))
    return mix(*parts)[: int(2.0 * RATE)]


def right_answer():
    """Two bright notes going up a fourth."""
    bright = ((1, 1.0), (2, 0.4), (3, 0.25), (4, 0.1))
    return mix((0.0, tone(note("G5"), 0.12, bright, 0.003, 0.03, decay=0.12), 0.8),
               (0.1, tone(note("C6"), 0.26, bright, 0.003, 0.08, decay=0.12), 0.9))


def wrong_answer():
    """A low, soft bonk: a round tone that drops in pitch and dies quickly."""
    body = tone(196, 0.3, ((1, 1.0), (2, 0.25), (3, 0.06)), 0.004, 0.05, decay=0.08,
                glide_to=130)
    return smooth(body, 1200)


def launch_zap():
    """A zap: a soft square wave sweeping quickly down."""
    return smooth(square(1400, 0.22, 0.002, 0.04, decay=0.09, glide_to=260, odd_limit=7), 5000)


def sparkle():
    """A sparkle: a quick run of high bells up a major chord."""
    parts = []
    for k, name in enumerate(("C6", "E6", "G6", "C7", "E7", "G7")):
        parts.append((0.045 * k, bell(note(name), 0.3), 0.75 - 0.06 * k))
    return mix(*parts)


def buzz():
    """A buzz: two slightly detuned low saw waves beating against each other,
    cut into two short pulses."""
    parts = []
    for start in (0.0, 0.17):
        parts.append((start, saw(110, 0.15, 0.008, 0.03, harmonics=14), 0.5))
        parts.append((start, saw(116.5, 0.15, 0.008, 0.03, harmonics=14), 0.5))
    return smooth(mix(*parts), 2500)


def nope():
    """A "nope" blip: two short square notes going down."""
    return smooth(mix((0.0, square(note("E5"), 0.07, 0.002, 0.02, odd_limit=5), 0.8),
                      (0.09, square(note("B4"), 0.1, 0.002, 0.04, odd_limit=5), 0.8)), 4000)


def wobble():
    """A wobble: a tone whose pitch and loudness shake quickly, fading away."""
    n = int(0.6 * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 330 * (1 + 0.06 * math.sin(TWO_PI * 11 * t))
        phase += TWO_PI * f / RATE
        tremolo = 0.6 + 0.4 * math.sin(TWO_PI * 11 * t)
        s = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.1 * math.sin(3 * phase)
        out[i] = s * tremolo * envelope(i, n, 0.01, 0.15, decay=0.35)
    return out


def goodbye():
    """A short goodbye tune walking down the scale to a soft low note."""
    parts = []
    t = 0.0
    for name, dur in (("G5", 0.13), ("E5", 0.13), ("D5", 0.13), ("C5", 0.13), ("G4", 0.3)):
        parts.append((t, tone(note(name), dur + 0.06, FLUTE, 0.01, 0.05, vibrato=0.003), 0.8))
        t += dur
    parts.append((0.52, tone(note("C4"), 0.3, ((1, 1.0), (2, 0.2)), 0.02, 0.15), 0.4))
    return fade_tail(mix(*parts), 0.08)


# File, sound, loudness. The quiet ones stay under the louder cues so that
# the game never startles.
CUES = [
    ("data/128.wav", about_fanfare, 0.75),
    ("data/129.wav", picture_chime, 0.55),
    ("data/130.wav", page_turn, 0.5),
    ("data/131.wav", hint_ding, 0.55),
    ("data/132.wav", story_finished, 0.75),
    ("data/133.wav", right_answer, 0.7),
    ("data/134.wav", wrong_answer, 0.6),
    ("GLF/launch.wav", launch_zap, 0.55),
    ("GLF/goodsnd.wav", sparkle, 0.65),
    ("GLF/badsnd.wav", buzz, 0.5),
    ("GLF/no.wav", nope, 0.5),
    ("GLF/vibs.wav", wobble, 0.6),
    ("GLF/goodbye.wav", goodbye, 0.65),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    items = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "Items")
    for name, make, peak in CUES:
        path = os.path.join(items, *name.split("/"))
        write_wav(path, make(), peak)
        print("%-16s %6d bytes" % (name, os.path.getsize(path)))


if __name__ == "__main__":
    main()
