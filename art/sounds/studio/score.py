"""Turns written bars into a stereo loop.

Bars are divided by "|". A melody's notes are "name:beats" ("r" rests, one beat unless said).
Chords are written as on a lead sheet ("Dm", "A7"), one to a bar.
"""

import re

import numpy as np
from scipy import signal

from .dsp import RATE, TAU, between, count, room_response, wrap
from .instruments import hertz, key_number

CHORD_SHAPES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "m6": (0, 3, 7, 9),
    "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10)
}


def _chord(symbol):
    root, shape = re.fullmatch(r"([A-G][#b]?)(.*)", symbol).groups()
    return key_number(root + "0"), CHORD_SHAPES[shape]


def _at_or_above(number, floor):
    return floor + (number - floor) % 12


class Part:
    """One player: a place in the stereo field, a level and a share of the room's echo."""

    def __init__(self, score, instrument, level, pan, wet):
        self._score, self._instrument, self._level, self._wet = score, instrument, level, wet
        angle = (pan + 1) * np.pi / 4
        self._sides = np.array([[np.cos(angle)], [np.sin(angle)]])

    def _put(self, beat, sound, accent=1.0):
        gain = self._level * accent * between(0.86, 1)
        self._score.add(beat, gain * self._sides * sound, self._wet)

    def _note(self, beat, number, beats):
        held = self._score.time(beat + beats) - self._score.time(beat)
        self._put(beat, self._instrument(hertz(number), held))

    def melody(self, text, first_bar=0, transpose=0):
        for bar, notes in enumerate(text.split("|"), first_bar):
            beat = bar * self._score.metre
            for note in notes.split():
                name, _, beats = note.partition(":")
                beats = float(beats or 1)
                if name != "r":
                    self._note(beat, key_number(name) + transpose, beats)
                beat += beats
            if beat != (bar + 1) * self._score.metre:
                raise ValueError(f"Bar {bar + 1} does not add up: {notes}")

    def chords(self, rhythm, floor, bars=None):
        """Plays each bar's chord at every (beat, length), voiced in the octave above `floor`."""
        for start, root, shape in self._score.bars(bars):
            for beat, beats in rhythm:
                for step in shape:
                    self._note(start + beat, _at_or_above(root + step, key_number(floor)), beats)

    def figure(self, steps, floor, bars=None):
        """Plays (beat, length, degree) in each bar: 0 is the root, 2 the fifth, 3 the octave."""
        for start, root, shape in self._score.bars(bars):
            for beat, beats, degree in steps:
                octave, index = divmod(degree, 3)
                number = _at_or_above(root, key_number(floor)) + 12 * octave + shape[index]
                self._note(start + beat, number, beats)

    def hits(self, pattern, bars=None):
        """Spreads a pattern over each bar: "X" is a hard hit, "x" a soft one, "." none."""
        for start, _, _ in self._score.bars(bars):
            for index, mark in enumerate(pattern):
                if mark != ".":
                    self._put(start + index * self._score.metre / len(pattern), self._instrument(),
                              1.0 if mark == "X" else 0.5)


class Score:

    def __init__(self, tempo, metre, chords, swing=0.5):
        """`swing` is the share of a beat that its first half takes."""
        self.metre, self._beat, self._swing = metre, 60 / tempo, swing
        self._chords = [_chord(symbol) for symbol in chords.split()]
        self.seconds = len(self._chords) * metre * self._beat
        self._dry, self._send = np.zeros((2, 2, count(self.seconds + 8)))

    def part(self, instrument, level, pan=0.0, wet=0.3):
        return Part(self, instrument, level, pan, wet)

    def bars(self, bars):
        return [(bar * self.metre, *self._chords[bar]) for bar in bars or range(len(self._chords))]

    def time(self, beat):
        return (beat // 1 + np.interp(beat % 1, [0, 0.5, 1], [0, self._swing, 1])) * self._beat

    def add(self, beat, sound, wet):
        start = count(self.time(beat) + between(0.004, 0.011))
        span = slice(start, start + sound.shape[1])
        self._dry[:, span] += sound
        self._send[:, span] += wet * sound

    def render(self, room_seconds, warble=0.0):
        """`warble` is how far the pitch drifts, as on a worn tape; 0.005 is plain to hear."""
        sides = []
        for dry, send in zip(self._dry, self._send):
            echo = signal.fftconvolve(send, room_response(room_seconds, 5000))
            sides.append(wrap(dry, self.seconds) + wrap(echo, self.seconds))
        if warble:
            size, turns = len(sides[0]), round(self.seconds * 0.55)
            index = np.arange(size)
            drift = warble * RATE / (TAU * 0.55) * np.sin(TAU * turns * index / size)
            sides = [np.interp(index + drift, index, side, period=size) for side in sides]
        return np.array(sides)
