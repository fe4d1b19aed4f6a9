"""Small physical noises from which the recipes are put together. Each peaks near 1."""

import numpy as np

from .dsp import (RATE, after, bandpass, between, clock, contour, count, fade, highpass, length,
                  lowpass, mix, modes, noise, normal, overdrive, phase, resonate, saw, scatter,
                  shaped, sine, struck, wander)


def burst(low, high, seconds, attack=0.001):
    return normal(struck(bandpass(noise(seconds), low, high), attack))


def hiss(low, high, seconds, levels=(0, 1, 0)):
    return normal(shaped(bandpass(noise(seconds), low, high), levels))


def whoosh(centre, seconds, levels=(0, 1, 0), sharpness=2.0):
    return normal(shaped(resonate(noise(seconds), centre, sharpness), levels))


def thump(pitch, seconds=0.25):
    """Slightly overdriven, so that a phone's speaker still has something to play."""
    drop = pitch * (1 + 1.6 * np.exp(-clock(seconds) / 0.018))
    return highpass(overdrive(struck(sine(drop, seconds)), 3), 120, order=1)


def knock(pitch, ring=0.1):
    body = modes(pitch, [(1, 1, ring), (1.83, 0.6, ring * 0.7), (2.91, 0.4, ring * 0.5),
                         (4.4, 0.25, ring * 0.3)])
    return normal(mix(body, 0.6 * burst(900, 5000, 0.015)))


def clang(pitch, ring=0.7):
    ratios = [1, 1.47, 2.09, 2.56, 3.39, 4.18, 5.43, 6.79, 8.21]
    partials = [(ratio * between(0.98, 1.02), between(0.5, 1) / ratio**0.6, ring / ratio**0.5)
                for ratio in ratios]
    return normal(mix(modes(pitch, partials), burst(1500, 8000, 0.02)))


def click(pitch=2200):
    return knock(pitch, 0.025)


def tinkle(low=2500, high=6000):
    return normal(modes(between(low, high), [(1, 1, 0.25), (1.59, 0.5, 0.14), (2.3, 0.3, 0.08)]))


def shatter(seconds=0.5, pieces=30):
    return normal(mix(1.5 * burst(2000, 11000, 0.18), 0.6 * scatter(pieces, seconds, tinkle)))


def bubble(pitch):
    seconds = 0.025 + 45 / pitch
    return struck(sine([pitch, pitch * 1.25, pitch * 2.1], seconds), 0.002)


def bubbles(number, seconds, low=300, high=1400, dying=True):
    return normal(scatter(number, seconds, lambda: bubble(low * (high / low)**between(0, 1)),
                          dying))


def splash(seconds):
    spray = burst(700, 7000, seconds, 0.012) * (0.7 + 0.3 * wander(70, seconds))
    return normal(
        mix(spray, 0.7 * whoosh([450, 1300, 800], seconds * 0.6, [0.3, 1, 0.4, 0]),
            after(0.02, 0.6 * bubbles(int(seconds * 40), seconds * 0.8, 500, 2600))))


def squelch(centre, seconds):
    wobble = contour(centre, seconds) * (1 + 0.35 * wander(45, seconds))
    slime = resonate(noise(seconds), wobble, 7) * (0.6 + 0.4 * wander(60, seconds))
    return normal(mix(shaped(slime, [0.5, 1, 0.8, 0]), 0.4 * bubbles(6, seconds, 250, 900)))


def creak(rate, seconds, body=700):
    """Stick and slip: `rate` catches a second, ringing a body of that pitch."""
    turns = phase(contour(rate, seconds) * (1 + 0.12 * wander(25, seconds)), seconds) // (2 * np.pi)
    catches = np.diff(turns, prepend=0) * np.random.uniform(0.6, 1, len(turns))
    rung = sum(resonate(catches, body * ratio, 14) / ratio for ratio in (1, 1.7, 2.6, 3.9))
    return normal(shaped(rung, [0.4, 1, 0.9, 1, 0.2]))


def squeak(pitch, seconds):
    reed = saw(contour(pitch, seconds) * (1 + 0.015 * wander(60, seconds)), seconds, 7)
    return normal(shaped(bandpass(reed + 0.1 * noise(seconds), 700, 4500), [0.3, 1, 1, 0.8, 0]))


def crackle(seconds, density=120):
    sparks = (np.random.random(count(seconds)) < density / RATE) * noise(seconds)
    return normal(
        fade(bandpass(np.convolve(sparks, struck(noise(0.004), 0.0001), "same"), 1200, 9000), 0.002,
             0.01))


def zap(seconds):
    arc = overdrive(saw(100 * (1 + 0.25 * wander(90, seconds)), seconds, 60) + noise(seconds), 5)
    return normal(mix(struck(bandpass(arc, 400, 6000)), 0.6 * struck(crackle(seconds, 400))))


def rumble(seconds, edge=220):
    return normal(lowpass(noise(seconds), edge, 3))


def jingle(seconds=0.25, pieces=9):
    return normal(scatter(pieces, seconds, lambda: clang(between(2300, 3900), 0.16)))


def sparkle(seconds, number=14):
    """Glints on the notes of a D major pentatonic scale."""
    pitches = [2349, 2637, 2960, 3520, 3951, 4699, 5274]
    return normal(scatter(number, seconds, lambda: struck(sine(np.random.choice(pitches), 0.3))))


def heartbeat():
    return mix(thump(62, 0.22), after(0.2, 0.7 * thump(72, 0.18)))


def reverse(sound):
    return fade(sound[::-1], length(sound) / 4, 0.006)
