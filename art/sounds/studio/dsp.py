"""Oscillators, envelopes, filters and mixing. Times are seconds, pitches hertz.

A sound is a numpy array: one row for mono, two for stereo. Where a parameter is called a contour
it is a number, a list of values that are passed through evenly, or one value for each sample.
"""

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi


def count(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(count(seconds)) / RATE


def between(low, high):
    return np.random.uniform(low, high)


def contour(values, seconds):
    values = np.atleast_1d(np.asarray(values, float))
    return np.interp(np.linspace(0, 1, count(seconds)), np.linspace(0, 1, len(values)), values)


def length(sound):
    return sound.shape[-1] / RATE


def normal(sound):
    return sound / np.abs(sound).max()


# Sources


def phase(pitch, seconds):
    return TAU * np.cumsum(contour(pitch, seconds)) / RATE


def sine(pitch, seconds):
    return np.sin(phase(pitch, seconds))


def harmonics(pitch, seconds, weights):
    """Sums overtones, leaving out those that would alias."""
    angle, top = phase(pitch, seconds), np.max(pitch)
    return sum(weight * np.sin(number * angle) for number, weight in enumerate(weights, 1)
               if weight and number * top < 16000)


def saw(pitch, seconds, overtones=30):
    return 0.6 * harmonics(pitch, seconds, [1 / n for n in range(1, overtones + 1)])


def square(pitch, seconds, overtones=15):
    return harmonics(pitch, seconds, [n % 2 / n for n in range(1, overtones + 1)])


def noise(seconds):
    return np.random.normal(0, 0.3, count(seconds))


def wander(rate, seconds):
    """A random contour in -1..1 that turns about `rate` times a second."""
    return contour(np.random.uniform(-1, 1, int(rate * seconds) + 2), seconds)


def vibrato(pitch, seconds, rate=5.5, depth=0.01):
    return contour(pitch, seconds) * (1 + contour(depth, seconds) * sine(rate, seconds))


def modes(pitch, partials):
    """A struck body. Each partial is (ratio to the pitch, strength, seconds to die away)."""
    time = clock(max(ring for _, _, ring in partials))
    body = sum(strength * np.sin(TAU * pitch * ratio * time) * np.exp(-6.5 * time / ring)
               for ratio, strength, ring in partials if pitch * ratio < 17000)
    return fade(body, 0.0008, 0.005)


# Envelopes


def fade(sound, attack, release):
    time = np.arange(sound.shape[-1]) / RATE
    gain = np.clip(time / attack, 0, 1) * np.clip(time[::-1] / release, 0, 1)
    return sound * np.sin(gain * np.pi / 2)**2


def struck(sound, attack=0.001):
    """Dies away over the sound's length."""
    return fade(sound * np.exp(-5.5 * np.linspace(0, 1, len(sound))), attack, 0.004)


def shaped(sound, levels):
    return fade(sound * contour(levels, length(sound))**2, 0.003, 0.008)


def tremolo(sound, rate, depth=1.0):
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(phase(rate, length(sound)))))


# Filters and effects


def _butterworth(sound, edges, kind, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound)


def lowpass(sound, edge, order=2):
    return _butterworth(sound, edge, "lowpass", order)


def highpass(sound, edge, order=2):
    return _butterworth(sound, edge, "highpass", order)


def bandpass(sound, low, high):
    return _butterworth(sound, [low, high], "bandpass", 2)


def resonate(sound, centre, sharpness):
    """A band-pass filter whose centre follows a contour."""
    centres, block = contour(centre, length(sound)), 64
    result, state = np.empty_like(sound), np.zeros(2)
    for start in range(0, len(sound), block):
        angle = TAU * centres[start] / RATE
        width = np.sin(angle) / (2 * sharpness)
        result[start:start + block], state = signal.lfilter(
            [width, 0, -width], [1 + width, -2 * np.cos(angle), 1 - width],
            sound[start:start + block],
            zi=state)
    return normal(result)


def overdrive(sound, amount):
    return np.tanh(normal(sound) * amount)


def room_response(seconds, brightness):
    """The echo of a room whose highs die sooner than its lows."""
    time = clock(seconds)
    tail = (lowpass(noise(seconds), brightness) * np.exp(-12 * time / seconds) +
            lowpass(noise(seconds), brightness / 3) * np.exp(-6.5 * time / seconds))
    tail = np.pad(fade(highpass(tail, 180), 0.012, 0.05), (count(0.012), 0))
    return tail / np.sqrt((tail**2).sum())


def room(sound, seconds=0.7, wet=0.2, brightness=5000):
    return mix(sound, wet * signal.fftconvolve(sound, room_response(seconds, brightness)))


def echo(sound, delay, feedback, repeats=4):
    return mix(
        sound,
        *(after(delay * n,
                lowpass(sound, 5000 / n) * feedback**n) for n in range(1, repeats + 1)))


# Arranging


def after(seconds, sound):
    return np.pad(sound, (count(seconds), 0))


def mix(*sounds):
    result = np.zeros(max(len(sound) for sound in sounds))
    for sound in sounds:
        result[:len(sound)] += sound
    return result


def series(gap, sounds):
    return mix(*(after(index * gap, sound) for index, sound in enumerate(sounds)))


def scatter(number, seconds, make, dying=True):
    """`number` results of `make()` at random times and strengths."""
    moments = np.random.uniform(0, 1, number)**(1.6 if dying else 1)
    return mix(*(after(moment * seconds,
                       make() * between(0.4, 1) * (1 - 0.8 * moment * dying))
                 for moment in moments))


def wrap(sound, seconds):
    """Makes a loop by laying whatever rings on past its end over its start."""
    size = count(seconds)
    return np.pad(sound, (0, -len(sound) % size)).reshape(-1, size).sum(axis=0)


def bed(make, seconds, overlap=0.4):
    """Makes a loop of the steady noise `make(seconds)` by cross-fading its ends."""
    sound = make(seconds + overlap)
    time = np.arange(len(sound)) / RATE
    return wrap(sound * np.sqrt(np.clip(np.minimum(time, time[::-1]) / overlap, 0, 1)), seconds)


def round_the_loop(effect, loop):
    """Applies a filter to a loop as if it had always been playing."""
    lead = min(loop.shape[-1], RATE)
    return effect(np.concatenate([loop[..., -lead:], loop], axis=-1))[..., lead:]
