"""Colours and materials. A plain colour is written as an sRGB hex text."""

from typing import NamedTuple


class Material(NamedTuple):
    tint: tuple = (1, 1, 1, 1)  # Linear; multiplies the vertex colours.
    unlit: bool = False  # Shows its vertex colours at full strength, however dark the room.
    blended: bool = False


MATERIALS = {
    "plain": Material(),
    "glow": Material(unlit=True),
    "glass": Material((1, 1, 1, 0.35), blended=True),
    # The game swaps, tints or fades these.
    "grime": Material((0.2, 0.27, 0.13, 1)),
    "face": Material((0.018, 0.017, 0.016, 1)),
    "fading": Material(blended=True),
}


class Paint(NamedTuple):
    colour: str
    material: str = "plain"

    def linear(self):
        channels = (int(self.colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
        return [c / 12.92 if c < 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]


def as_paint(colour):
    return colour if isinstance(colour, Paint) else Paint(colour)


def with_material(material, colour):
    return Paint(as_paint(colour).colour, material)


def glow(colour):
    return with_material("glow", colour)


def glass(colour):
    return with_material("glass", colour)
