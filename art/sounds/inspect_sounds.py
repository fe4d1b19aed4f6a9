"""Measures the encoded sounds; with a file name and words, also draws their spectrograms.

    inspect_sounds.py [SHEET.png [WORD...]]

Fails if a sound clips, is off its loudness, starts or ends with a click, or jumps where it loops.
"""

import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw
from scipy import signal

import make_sounds  # noqa: F401
from studio import catalogue, mastering
from studio.dsp import RATE

TILE = (310, 130)
COLUMNS = 6


def decode(clip):
    raw = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", clip.file],
                         check=True,
                         capture_output=True).stdout
    samples = np.frombuffer(raw, "<i2") / 32768
    return samples.reshape(-1, 2).T if clip.kind == catalogue.MUSIC else samples


def seam(samples):
    """The kink where a loop wraps, relative to the largest kinks in the 100 ms round it."""
    side = RATE // 20
    joined = np.concatenate([samples[..., -side:], samples[..., :side]], axis=-1)
    kinks = np.abs(np.atleast_2d(np.diff(joined, 2))).max(axis=0)
    return kinks[side - 2:side].max() / max(np.percentile(kinks, 99.5), 0.004)


def faults(clip, samples):
    if np.abs(samples).max() > 0.97:
        yield "clips"
    if abs(mastering.loudness(samples, clip.kind) - mastering.TARGET_LOUDNESS[clip.kind]) > 2:
        yield "is off its loudness"
    if clip.kind == catalogue.ONE_SHOT:
        if abs(samples[0]) > 0.08 or abs(samples[-1]) > 0.003:
            yield "clicks at an end"
    elif seam(samples) > 2:
        yield "jumps at its loop point"


def spectrogram(path, samples):
    mono = np.atleast_2d(samples).mean(axis=0)
    size = 2048 if len(mono) > 4 * RATE else 512
    hop = min(size, max(16, len(mono) // TILE[0]))
    hertz, _, power = signal.spectrogram(np.pad(mono, size // 2), RATE, "hann", size, size - hop)
    rows = np.searchsorted(hertz, np.geomspace(16000, 50, TILE[1]))
    level = np.clip(1 + 10 * np.log10(power[rows] / power.max() + 1e-12) / 65, 0, 1)
    colours = np.dstack([level**0.9, level**2.2, 0.5 * np.sin(level * np.pi) + level**6])
    tile = Image.fromarray((np.clip(colours, 0, 1) * 255).astype("u1")).resize(TILE)
    ImageDraw.Draw(tile).text((3, 1), f"{path} {len(mono) / RATE:.1f}s", "cyan")
    return tile


def save_sheet(tiles, file):
    width, height = TILE[0] + 4, TILE[1] + 4
    sheet = Image.new("RGB", (COLUMNS * width, -(-len(tiles) // COLUMNS) * height), "gray")
    for index, tile in enumerate(tiles):
        sheet.paste(tile, (index % COLUMNS * width, index // COLUMNS * height))
    sheet.save(file)


def main(sheet=None, *words):
    tiles, failed = [], False
    for path, clip in catalogue.CLIPS.items():
        if not any(word in path for word in words or [""]):
            continue
        samples = decode(clip)
        found = list(faults(clip, samples))
        failed |= bool(found)
        print(
            f"{path:34} {samples.shape[-1] / RATE:5.2f} s "
            f"{mastering.loudness(samples, clip.kind):6.1f} LUFS "
            f"{20 * np.log10(np.abs(samples).max()):5.1f} dB peak ", ", ".join(found))
        if sheet:
            tiles.append(spectrogram(path, samples))
    if sheet:
        save_sheet(tiles, sheet)
    return failed


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
