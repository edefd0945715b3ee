#!/usr/bin/env python3
"""Writes the game's sound effects and music loop into this folder as small mono WAV files.

Every sound is synthesised from sine partials, sweeps and a little filtered noise, so the set is
ours and can be regenerated or retuned here. Deterministic: the same script writes the same bytes.
Run: python3 assets/sounds/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
MUSIC_RATE = 16000
HERE = os.path.dirname(os.path.abspath(__file__))


def note(name):
    """Frequency of a note like 'C5' or 'F#4'."""
    names = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8,
             "A": 9, "A#": 10, "B": 11}
    pitch, octave = name[:-1], int(name[-1])
    semitones = names[pitch] + 12 * (octave + 1) - 69
    return 440.0 * 2 ** (semitones / 12)


def envelope(t, length, attack=0.005, decay=None):
    """Fast attack, exponential decay reaching about -60 dB at the end."""
    if t < attack:
        return t / attack
    decay = decay or length
    return math.exp(-6.9 * (t - attack) / decay)


def tone(freq, length, rate=RATE, partials=((1, 1.0),), attack=0.005, decay=None, sweep=0.0,
         vibrato=0.0):
    """A pitched tone: partials as (multiple, weight); sweep multiplies the pitch by
    2**sweep over the length (octaves)."""
    out = []
    phase = [0.0] * len(partials)
    n = int(length * rate)
    for i in range(n):
        t = i / rate
        f = freq * 2 ** (sweep * t / length) * (1 + vibrato * math.sin(2 * math.pi * 6 * t))
        s = 0.0
        for k, (mult, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / rate
            s += weight * math.sin(phase[k])
        out.append(s * envelope(t, length, attack, decay))
    return out


def noise(length, rate=RATE, cutoff=0.2, decay=None, seed=1):
    """Low-passed noise burst (cutoff as a 0..1 smoothing factor)."""
    rng = random.Random(seed)
    out, y = [], 0.0
    n = int(length * rate)
    for i in range(n):
        t = i / rate
        y += cutoff * (rng.uniform(-1, 1) - y)
        out.append(y * envelope(t, length, 0.001, decay))
    return out


def mix(length, parts, rate=RATE):
    """Sums (start seconds, samples, gain) into one buffer of the length."""
    buf = [0.0] * int(length * rate)
    for start, samples, gain in parts:
        offset = int(start * rate)
        for i, s in enumerate(samples):
            if offset + i < len(buf):
                buf[offset + i] += s * gain
    return buf


def write(name, samples, rate=RATE, peak=0.7, fade=0.01):
    top = max(1e-9, max(abs(s) for s in samples))
    fade_n = int(fade * rate)
    frames = bytearray()
    for i, s in enumerate(samples):
        v = s / top * peak
        if i >= len(samples) - fade_n:
            v *= (len(samples) - i) / fade_n
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
    with wave.open(os.path.join(HERE, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


BELL = ((1, 1.0), (2.0, 0.35), (3.01, 0.18), (4.2, 0.08))
MARIMBA = ((1, 1.0), (4.0, 0.25), (9.2, 0.05))
GLASS = ((1, 1.0), (2.76, 0.4), (5.4, 0.15))


def merge(level):
    """Two rising bell notes and a sparkle; each merge level a little higher."""
    base = note("C5") * 2 ** (2 * level / 12)
    return mix(0.55, [
        (0.0, tone(base, 0.18, partials=BELL, decay=0.12, sweep=0.15), 0.8),
        (0.07, tone(base * 1.5, 0.45, partials=BELL, decay=0.3), 0.9),
        (0.12, tone(base * 3, 0.3, partials=GLASS, decay=0.15), 0.25),
    ])


def build():
    write("merge", merge(0))
    for level in range(1, 6):
        write("merge_%d" % level, merge(level))
    # Spawn: a bubbly pop, a quick upward sweep.
    write("spawn", mix(0.25, [
        (0.0, tone(note("G4"), 0.16, partials=((1, 1.0), (2, 0.2)), decay=0.09, sweep=1.2), 1.0),
        (0.0, noise(0.03, cutoff=0.5, decay=0.015, seed=2), 0.25),
    ]))
    # Drop: a soft wooden knock.
    write("drop", mix(0.18, [
        (0.0, tone(note("A3"), 0.15, partials=MARIMBA, decay=0.06, sweep=-0.3), 1.0),
        (0.0, noise(0.05, cutoff=0.15, decay=0.02, seed=3), 0.5),
    ]), peak=0.6)
    # Coins: two bright metallic chings.
    ching = ((1, 1.0), (2.4, 0.6), (3.9, 0.4), (5.6, 0.2))
    write("coins", mix(0.45, [
        (0.0, tone(note("E6"), 0.25, partials=ching, decay=0.12), 0.7),
        (0.08, tone(note("B6"), 0.35, partials=ching, decay=0.2), 0.8),
    ]))
    # Gems: a glassy three-note arpeggio.
    write("gems", mix(0.6, [
        (0.0, tone(note("E6"), 0.3, partials=GLASS, decay=0.2), 0.7),
        (0.06, tone(note("G#6"), 0.3, partials=GLASS, decay=0.2), 0.7),
        (0.12, tone(note("B6"), 0.45, partials=GLASS, decay=0.3), 0.8),
    ]))
    # Energy: a rising electric zap with a little wobble.
    write("energy", mix(0.4, [
        (0.0, tone(note("A4"), 0.35, partials=((1, 1.0), (2, 0.5), (3, 0.3)), decay=0.3,
                   sweep=1.5, vibrato=0.03), 1.0),
        (0.0, noise(0.2, cutoff=0.6, decay=0.1, seed=4), 0.15),
    ]))
    # Experience: a gentle upward chime.
    write("xp", mix(0.6, [
        (0.0, tone(note("C6"), 0.3, partials=BELL, decay=0.2), 0.6),
        (0.1, tone(note("G6"), 0.5, partials=BELL, decay=0.35), 0.7),
    ]))
    # Button tap: a short soft click.
    write("button_tap", mix(0.09, [
        (0.0, tone(note("E5"), 0.07, partials=((1, 1.0), (2, 0.3)), decay=0.025, sweep=0.4), 1.0),
        (0.0, noise(0.02, cutoff=0.4, decay=0.006, seed=5), 0.3),
    ]), peak=0.55)
    # Level up: a small fanfare, C major arpeggio to a shimmering chord.
    fanfare = [(0.0, "C5"), (0.1, "E5"), (0.2, "G5"), (0.32, "C6")]
    parts = [(start, tone(note(n), 0.35, partials=BELL, decay=0.25), 0.6) for start, n in fanfare]
    for n in ("C6", "E6", "G6"):
        parts.append((0.45, tone(note(n), 0.9, partials=BELL, decay=0.7, vibrato=0.004), 0.45))
    write("level_up", mix(1.4, parts))
    # Error: two descending soft buzzes.
    buzz = ((1, 1.0), (3, 0.3), (5, 0.12))
    write("error", mix(0.42, [
        (0.0, tone(note("D#4"), 0.16, partials=buzz, decay=0.14), 0.8),
        (0.18, tone(note("A#3"), 0.22, partials=buzz, decay=0.2), 0.8),
    ]), peak=0.55)
    # Wheel tick: a tiny dry wooden click as the pointer leaves a separator peg.
    write("wheel_tick", mix(0.07, [
        (0.0, tone(note("A5"), 0.035, partials=MARIMBA, decay=0.01), 1.0),
        (0.0, noise(0.012, cutoff=0.6, decay=0.004, seed=6), 0.5),
    ]), peak=0.5, fade=0.004)
    write("music_theme", music(), rate=MUSIC_RATE, peak=0.5, fade=0.002)


def music():
    """An 8-second loop at 120 beats a minute: marimba melody over a soft bass, seamless."""
    rate = MUSIC_RATE
    beat = 0.5
    length = 16 * beat
    chords = [("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]),
              ("F2", ["F3", "A3", "C4"]), ("G2", ["G3", "B3", "D4"])]
    melody = ["E5", "G5", "C6", "G5", "E5", "C5", "E5", "A5",
              "F5", "A5", "C6", "A5", "G5", "B5", "D6", "B5"]
    parts = []
    for bar, (bass, chord) in enumerate(chords):
        start = bar * 4 * beat
        parts.append((start, tone(note(bass), 1.8, rate, ((1, 1.0), (2, 0.3)), 0.02, 1.2), 0.5))
        for k in range(4):
            for j, n in enumerate(chord):
                parts.append((start + k * beat + 0.25 + j * 0.01,
                              tone(note(n), 0.3, rate, MARIMBA, decay=0.18), 0.12))
    for i, n in enumerate(melody):
        parts.append((i * beat, tone(note(n), 0.45, rate, MARIMBA, decay=0.3), 0.35))
    buf = mix(length + 1.0, parts, rate)
    # Fold the tail past the loop point back onto the start, so the loop is seamless.
    n = int(length * rate)
    for i in range(len(buf) - n):
        buf[i] += buf[n + i]
    return buf[:n]


if __name__ == "__main__":
    build()
