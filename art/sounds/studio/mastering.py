"""Brings every sound to one loudness, below full scale, and encodes it.

How loud a sound is in the game is decided in content/configs/audio/, not here.
"""

import subprocess

import numpy as np
from scipy import ndimage

from .catalogue import LOOP, MUSIC, ONE_SHOT
from .dsp import RATE, count, fade, highpass, lowpass, round_the_loop

TARGET_LOUDNESS = {ONE_SHOT: -16, LOOP: -20, MUSIC: -18}
CEILING = 0.76  # Leaves room for the encoder's overshoot.


def loudness(samples, kind):
    """Roughly LUFS: of the loudest 150 ms of a one-shot, of the whole of a loop."""
    weighted = highpass(np.atleast_2d(samples), 60)
    weighted = weighted + 0.58 * highpass(weighted, 1700, order=1)
    power = (weighted**2).sum(axis=0)
    if kind == ONE_SHOT:
        power = ndimage.uniform_filter1d(power, count(0.15), mode="constant").max()
    return 10 * np.log10(np.mean(power)) - 0.7


def limit(samples):
    """Turns the gain down smoothly round each peak."""
    needed = CEILING / np.maximum(np.abs(np.atleast_2d(samples)).max(axis=0), CEILING)
    width = count(0.004)
    held = ndimage.minimum_filter1d(needed, 2 * width + 1, mode="wrap")
    return samples * ndimage.uniform_filter1d(held, width, mode="wrap")


def trim(samples):
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * 0.002)
    faded = fade(samples[:audible[-1] + 1], 0.0007, 0.03)
    return np.pad(faded, count(0.003))


def start_at_a_lull(loop):
    """Turns a loop so that its ends, where the encoder errs most, meet at a quiet moment."""
    unrest = ndimage.uniform_filter1d(loop**2, count(0.03), mode="wrap") + loop**2
    return np.roll(loop, -int(unrest.argmin()))


def master(samples, kind):

    def band_limit(x):
        return lowpass(highpass(x, 40), 14000)

    if kind == ONE_SHOT:
        samples = trim(band_limit(samples))
    else:
        samples = round_the_loop(band_limit, samples)
    if kind == LOOP:
        samples = start_at_a_lull(samples)
    for _ in range(3):  # Limiting costs loudness, which the next round makes up.
        samples = limit(samples * 10**((TARGET_LOUDNESS[kind] - loudness(samples, kind)) / 20))
    return samples


def encode(samples, kind, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    channels = np.atleast_2d(samples)
    subprocess.run([
        "oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
        "--quality=3" if kind == MUSIC else "--quality=4", "--serial=1", "-o", file, "-"
    ],
                   input=np.round(channels.T * 32767).astype("<i2").tobytes(),
                   check=True)
