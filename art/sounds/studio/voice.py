"""Cartoon throats: a buzz or a breath, coloured by the resonances of vowels."""

import numpy as np

from .dsp import (contour, lowpass, noise, normal, overdrive, phase, resonate, shaped, sine, wander)

FORMANTS = {
    "a": (800, 1200, 2700),
    "e": (500, 1850, 2600),
    "i": (310, 2250, 3000),
    "o": (480, 820, 2600),
    "u": (330, 720, 2400),
    "@": (600, 1250, 2500)
}
FORMANT_STRENGTHS = (1.0, 0.6, 0.25)
FORMANT_WIDTHS = (90, 120, 170)


def _formants(vowels, seconds, size):
    return [
        contour([FORMANTS[vowel][index] / size for vowel in vowels], seconds) for index in range(3)
    ]


def whisper(vowels, seconds, levels=(0, 1, 0), size=1.0):
    air = noise(seconds)
    sound = sum(strength * resonate(air, centre, 5)
                for centre, strength in zip(_formants(vowels, seconds, size), (0.9, 1.0, 0.6)))
    return normal(shaped(lowpass(sound, 5500), levels))


def sing(vowels, pitch, seconds, levels=(0.5, 1, 1, 0.8, 0), size=1.0, breath=0.1, jitter=0.012):
    """Glides through `vowels`. `size` is that of the throat: below 1 a child, above 1 a monster."""
    pitch = contour(pitch, seconds) * (1 + jitter * wander(45, seconds))
    angle, formants = phase(pitch, seconds), _formants(vowels, seconds, size)
    sound = np.zeros_like(angle)
    for number in range(1, int(5000 / size / pitch.mean()) + 1):
        gain = 0.03 + sum(
            strength / (1 + ((number * pitch - centre) / width)**2)
            for centre, strength, width in zip(formants, FORMANT_STRENGTHS, FORMANT_WIDTHS))
        sound += gain / number**0.5 * np.sin(number * angle + 0.35 * number**2)
    return normal(shaped(normal(sound), levels) + breath * whisper(vowels, seconds, levels, size))


def growl(vowels, pitch, seconds, levels=(0.2, 1, 1, 0.7, 0), size=1.35):
    throat = sing(vowels, pitch, seconds, (1, 1), size, breath=0.5, jitter=0.09)
    flutter = 0.65 + 0.35 * sine(27 + 7 * wander(8, seconds), seconds)
    return normal(shaped(lowpass(overdrive(throat * flutter, 2.5), 3800), levels))
