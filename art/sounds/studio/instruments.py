"""Instruments. Each takes a pitch and how long the key is held; struck ones ring as they will."""

import numpy as np

from .dsp import (TAU, clock, fade, harmonics, lowpass, mix, modes, noise, normal, phase, resonate,
                  saw, square, vibrato)
from .foley import burst, thump

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_number(name):
    """The MIDI number of a note such as "C4", "F#5" or "Bb2"."""
    return 12 * (int(name[-1]) + 1) + SEMITONES[name[0]] + name.count("#") - name[1:].count("b")


def hertz(note):
    number = key_number(note) if isinstance(note, str) else note
    return 440 * 2**((number - 69) / 12)


def play(instrument, names, held=0.3):
    """One sound for each of the notes in a text such as "D5 F5 A5"."""
    return [instrument(hertz(name), held) for name in names.split()]


def music_box(pitch, held):
    return 0.8 * modes(pitch, [(1, 1, 2.0), (1.003, 0.25, 1.6), (2, 0.18, 0.9), (3, 0.08, 0.5),
                               (6.27, 0.16, 0.16)])


def bell(pitch, held):
    return 0.5 * modes(pitch, [(0.5, 0.45, 3.0), (1, 1, 2.6), (1.19, 0.45, 1.8), (1.5, 0.25, 1.3),
                               (2, 0.6, 1.5), (2.99, 0.3, 0.8), (4.07, 0.18, 0.5)])


def chime(pitch, held):
    return 0.8 * modes(pitch, [(1, 1, 0.9), (2, 0.3, 0.5), (2.76, 0.2, 0.25), (5.4, 0.08, 0.1)])


def marimba(pitch, held):
    return 0.8 * modes(pitch, [(1, 1, 0.7), (3.98, 0.4, 0.18), (9.2, 0.1, 0.05)])


def vibraphone(pitch, held):
    bar = modes(pitch, [(1, 1, 3.5), (4, 0.3, 0.9), (10, 0.05, 0.15)])
    time = clock(min(held + 0.35, 3.4))
    return fade(bar[:len(time)] * (0.7 + 0.18 * np.cos(TAU * 5 * time)), 0.001, 0.3)


def steel_drum(pitch, held):
    pan = modes(pitch, [(1, 1, 1.2), (2.005, 0.8, 0.9), (3.01, 0.35, 0.5), (4.03, 0.2, 0.3),
                        (1.99, 0.3, 0.7), (5.2, 0.08, 0.12)])
    return 0.5 * fade(pan, 0.006, 0.01)


def pizzicato(pitch, held):
    ring = min(0.9, 0.3 + 55 / pitch)
    string = modes(pitch, [(n, np.sin(n * 0.75) / n, ring / n**0.6) for n in range(1, 13)])
    return normal(fade(string, 0.004, 0.01))


def upright_bass(pitch, held):
    string = modes(pitch, [(n, 1 / n**1.05, 2.6 / n**0.85) for n in range(1, 13)])
    return normal(fade(string[:len(clock(held + 0.05))], 0.006, 0.07))


def electric_piano(pitch, held):
    time = clock(held + 0.2)
    angle = TAU * pitch * time
    tine = np.sin(angle + (0.4 + 1.5 * np.exp(-time * 6)) * np.sin(angle))
    return fade((tine + 0.06 * np.sin(7 * angle) * np.exp(-time * 25)) * np.exp(-time * 1.8), 0.003,
                0.2)


def _sustained(pitch, seconds, depth):
    return vibrato(pitch, seconds, 5.4, depth * np.clip(clock(seconds) / 0.35, 0, 1))


def flute(pitch, held):
    seconds = held + 0.05
    tone = harmonics(_sustained(pitch, seconds, 0.007), seconds, [1, 0.3, 0.14, 0.04])
    return 0.7 * fade(tone + 0.1 * resonate(noise(seconds), pitch * 2, 5), 0.04, 0.09)


def clarinet(pitch, held):
    seconds = held * 0.9 + 0.03
    weights = [1, 0.05, 0.6, 0.07, 0.35, 0.05, 0.14, 0.02, 0.06]
    return 0.6 * fade(harmonics(_sustained(pitch, seconds, 0.004), seconds, weights), 0.025, 0.06)


def theremin(pitch, held):
    seconds = held + 0.12
    scoop = 1 - 0.045 * np.exp(-clock(seconds) / 0.05)
    tone = harmonics(_sustained(pitch, seconds, 0.016) * scoop, seconds, [1, 0.25, 0.09, 0.03])
    return 0.8 * fade(tone, 0.07, 0.17)


def organ(pitch, held):
    seconds = held + 0.05
    tone = harmonics(vibrato(pitch, seconds, 6.4, 0.003), seconds,
                     [1, 0.7, 0.5, 0.3, 0, 0.2, 0, 0.1])
    return 0.5 * fade(tone, 0.008, 0.06)


def strings(pitch, held):
    seconds = held + 0.5
    section = sum(saw(pitch * detune, seconds, 9) for detune in (0.996, 1, 1.005))
    return 0.5 * fade(lowpass(section, 1500), min(0.5, held / 2), 0.6)


def brass(pitch, held):
    seconds = held + 0.08
    angle = phase(_sustained(pitch, seconds, 0.008), seconds)
    blow = fade(np.ones_like(angle), 0.05, 0.12)
    return 0.5 * sum(np.sin(n * angle) * blow**(1 + n / 3) / n**0.9 for n in range(1, 11))


def chip_lead(pitch, held):
    seconds = held * 0.9
    weights = [np.sin(n * np.pi / 4) / n for n in range(1, 13)]
    tone = harmonics(_sustained(pitch, seconds, 0.012), seconds, weights)
    return fade(tone * (0.6 + 0.4 * np.exp(-clock(seconds) * 9)), 0.003, 0.03)


def chip_blip(pitch, held):
    return fade(square(pitch, held, 9) * np.exp(-3 * clock(held) / held), 0.002, 0.01)


def synth_bass(pitch, held):
    time = clock(held * 0.85)
    tone = sum(np.sin(TAU * n * pitch * time) / n * np.exp(-time * n * 2.2) for n in range(1, 17))
    return 0.7 * fade(tone, 0.003, 0.03)


def kick():
    return thump(56, 0.22)


def snare():
    return mix(0.8 * burst(1200, 8000, 0.17), 0.5 * thump(185, 0.09))


def brush():
    return burst(1800, 8000, 0.22, 0.015)


def hat():
    return burst(6500, 13000, 0.06)


def shaker():
    return burst(4500, 10000, 0.1, 0.018)


def cymbal():
    return burst(4000, 13000, 1.6, 0.004)
