"""Draws the tiling floors, walls and ceilings into content/pictures/surfaces/.

They are pale and nearly grey: the rooms of a floor plan give them their colours. A wall's picture
is 3 m high, so that it can change where the room's bands do.
"""

import math
import random
from pathlib import Path

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

OUT = Path(__file__).resolve().parents[2] / "content/pictures/surfaces"


class Sheet:
    """A square of so many metres that wraps round, with y up."""

    def __init__(self, metres, shade, pixels=256):
        self.metres, self.pixels = metres, pixels
        self.surface = cairo.ImageSurface(cairo.FORMAT_RGB24, pixels, pixels)
        self.pen = cairo.Context(self.surface)
        self.pen.translate(0, pixels)
        self.pen.scale(pixels / metres, -pixels / metres)
        self.rect(shade, 0, 0, metres, metres)

    def polygon(self, shade, points):
        self.pen.set_source_rgb(*(shade if isinstance(shade, tuple) else (shade,) * 3))
        for dx in (-self.metres, 0, self.metres):
            for dy in (-self.metres, 0, self.metres):
                for x, y in points:
                    self.pen.line_to(x + dx, y + dy)
                self.pen.fill()

    def rect(self, shade, x, y, width, height):
        self.polygon(shade, [(x, y), (x + width, y), (x + width, y + height), (x, y + height)])

    def disc(self, shade, x, y, radius, sides=16):
        turns = [2 * math.pi * i / sides for i in range(sides)]
        self.polygon(shade, [(x + radius * math.cos(a), y + radius * math.sin(a)) for a in turns])

    def tile(self, shade, x, y, width, height, joint=0.02, bevel=0.015):
        """One tile, with a light upper edge and a dark lower one."""
        x, y, width, height = x + joint / 2, y + joint / 2, width - joint, height - joint
        self.rect(shade * 0.9, x, y, width, height)
        self.rect(min(1, shade * 1.06), x, y + bevel, width - bevel, height - bevel)
        self.rect(shade, x + bevel, y + bevel, width - 2 * bevel, height - 2 * bevel)

    def tiles(self, width, height, shade, stagger=0, **look):
        """Covers the sheet; `shade` is asked with each tile's column and row."""
        for row in range(round(self.metres / height)):
            for column in range(round(self.metres / width)):
                x = (column + stagger * row) * width % self.metres
                self.tile(shade(column, row), x, row * height, width, height, **look)

    def picture(self, grain=0.0, clouds=0.015):
        data = np.frombuffer(self.surface.get_data(), np.uint8)
        data = data.reshape(self.pixels, self.pixels, 4)[..., 2::-1].astype(float)
        data *= (1 + grain * noise(self.pixels, 0.7) + clouds * noise(self.pixels, 18))[..., None]
        return Image.fromarray(data.clip(0, 255).astype(np.uint8))


def noise(pixels, blur):
    field = np.random.default_rng(7).normal(size=(pixels, pixels))
    field = ndimage.gaussian_filter(field, blur, mode="wrap")
    return field / field.std()


def about(shade, spread=0.035):
    return lambda *_: shade + random.uniform(-spread, spread)


def carpet():
    sheet = Sheet(2, 0.7)
    for column in range(4):
        for row in range(4):
            x, y, across = column / 2, row / 2, (column + row) % 2
            shade = 0.9 if across else 0.82
            sheet.rect(shade, x + 0.004, y + 0.004, 0.492, 0.492)
            for rib in np.arange(0.04, 0.5, 0.1):
                box = (x + rib, y, 0.025, 0.5) if across else (x, y + rib, 0.5, 0.025)
                sheet.rect(shade - 0.05, *box)
    return sheet.picture(grain=0.02)


def rug():
    sheet = Sheet(1, 0.8)
    for x, y in ((0, 0), (0.5, 0.5)):
        for shade, radius in ((0.98, 0.3), (0.8, 0.24), (0.64, 0.14), (1.0, 0.05)):
            sheet.disc(shade, x, y, radius, 4)
    return sheet.picture(grain=0.02)


def planks():
    sheet = Sheet(2, 0.52)
    sheet.tiles(1, 0.2, about(0.87, 0.09), stagger=0.4, joint=0.012, bevel=0.008)
    return sheet.picture(grain=0.008)


def chequers():
    sheet = Sheet(2, 0.6)
    sheet.tiles(0.5, 0.5, lambda x, y: about(0.95 if (x + y) % 2 else 0.68, 0.02)(), joint=0.008)
    return sheet.picture()


def slabs():
    sheet = Sheet(2, 0.6)
    sheet.tiles(1, 1, about(0.88, 0.04))
    return sheet.picture(grain=0.012, clouds=0.025)


def marble():
    sheet = Sheet(2, 0.7)
    sheet.tiles(1, 1, lambda x, y: 0.96 if (x + y) % 2 else 0.88, joint=0.012)
    for x in (0, 1):
        for y in (0, 1):
            sheet.disc((0.9, 0.74, 0.45), x, y, 0.21, 4)
            sheet.disc((0.5, 0.33, 0.52), x, y, 0.17, 4)
    return sheet.picture(clouds=0.02)


def small_tiles():
    sheet = Sheet(2, 0.68)
    sheet.tiles(0.25, 0.25, lambda *_: random.choice((0.95, 0.93, 0.9, 0.9, 0.8)), bevel=0.01)
    return sheet.picture()


def concrete():
    sheet = Sheet(2, 0.66)
    sheet.tile(0.86, 0, 0, 2, 2)
    for _ in range(60):
        sheet.disc(0.77, random.uniform(0, 2), random.uniform(0, 2), random.uniform(0.008, 0.02))
    return sheet.picture(grain=0.015, clouds=0.035)


def sand():
    return Sheet(2, 0.93).picture(grain=0.025, clouds=0.025)


def sleepers():
    sheet = Sheet(2, 0.5)
    for _ in range(900):
        sheet.disc(random.uniform(0.4, 0.75), random.uniform(0, 2), random.uniform(0, 2), 0.04, 5)
    for x in (0, 2 / 3, 4 / 3):
        sheet.rect(0.3, x - 0.025, 0, 0.29, 2)
        sheet.rect((0.8, 0.62, 0.45), x, 0, 0.24, 2)
    return sheet.picture(grain=0.02)


def arcade_carpet():
    sheet = Sheet(2, (0.2, 0.15, 0.42))
    colours = [(1, 0.45, 0.75), (0.3, 0.9, 0.92), (1, 0.86, 0.35)]
    for i in range(16):
        x, y = (i % 4 + i // 4 / 2 + random.uniform(0, 0.4)) / 2, (i // 4 + random.uniform(0, 0.4)) / 2
        sides = (3, 16, 4, 16, 3)[i % 5]
        sheet.disc(colours[i % 3], x, y, 0.1, sides)
        sheet.disc((0.2, 0.15, 0.42), x, y, 0.045 if sides == 3 else 0.07, sides)
    return sheet.picture(grain=0.025)


def ceiling_tiles():
    sheet = Sheet(2, 0.62)
    sheet.tiles(1, 1, about(0.9), joint=0.05)
    return sheet.picture(grain=0.012)


def coffers():
    sheet = Sheet(2, 0.97)
    for shade, inset in ((0.62, 0.16), (0.86, 0.2), (0.68, 0.32), (0.78, 0.35)):
        sheet.rect(shade, inset, inset, 2 - 2 * inset, 2 - 2 * inset)
    sheet.disc(0.95, 1, 1, 0.16, 4)
    return sheet.picture()


def slats():
    sheet = Sheet(2, 0.55)
    sheet.tiles(2, 0.25, about(0.9, 0.03), joint=0.04)
    return sheet.picture()


def offices_wall():
    sheet = Sheet(3, 0.95, 512)
    for x in np.arange(0, 3, 0.25):
        sheet.rect(0.89, x, 1.05, 0.11, 1.75)
        sheet.rect(0.91, x + 0.17, 1.05, 0.02, 1.75)
    for x in np.arange(0, 3, 0.5):
        sheet.rect(0.74, x + 0.07, 0.25, 0.36, 0.6)
        sheet.tile(0.9, x + 0.07, 0.25, 0.36, 0.6, joint=0.03, bevel=0.025)
    return sheet.picture()


def mall_wall():
    sheet = Sheet(3, 0.96, 512)
    for x in np.arange(0, 3, 0.125):
        sheet.rect(0.82, x, 0.16, 0.04, 0.6)
    for x in np.arange(0.5, 3, 1):
        for shade, radius in ((0.82, 0.38), (1.0, 0.355), (0.9, 0.32)):
            sheet.disc(shade, x, 1.95, radius, 48)
            sheet.rect(shade, x - radius, 1.38 - radius, 2 * radius, 0.57 + radius)
    return sheet.picture()


def water_park_wall():
    sheet = Sheet(3, 0.74, 512)
    sheet.tiles(0.2, 0.2, lambda *_: random.choice((0.97, 0.95, 0.93, 0.93, 0.86)), joint=0.014,
                bevel=0.008)
    return sheet.picture()


def subway_wall():
    sheet = Sheet(3, 0.6, 512)
    sheet.tiles(0.375, 0.2, about(0.9, 0.05), stagger=0.5, joint=0.016, bevel=0.02)
    return sheet.picture(clouds=0.025)


def ripples():
    """The net of light on a pool: bright wherever two of some scattered points are equally near."""
    pixels = 256
    y, x = np.mgrid[:pixels, :pixels] / pixels
    x, y = x + 0.016 * noise(pixels, 14), y + 0.016 * noise(pixels, 14).T
    points = [((i % 5 + random.random()) / 5, (i // 5 + random.random()) / 5) for i in range(25)]
    near = np.sort([np.hypot((x - a + 0.5) % 1 - 0.5, (y - b + 0.5) % 1 - 0.5) for a, b in points], 0)
    net = np.exp(-(near[1] - near[0]) * 60)[..., None]
    deep, light = np.array([36, 170, 214, 150]), np.array([190, 250, 255, 205])
    return Image.fromarray((deep + (light - deep) * net).astype(np.uint8))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for draw in (carpet, rug, planks, chequers, slabs, marble, small_tiles, concrete, sand, sleepers,
                 arcade_carpet, ceiling_tiles, coffers, slats, offices_wall, mall_wall,
                 water_park_wall, subway_wall, ripples):
        random.seed(draw.__name__)
        draw().save(OUT / f"{draw.__name__}.png", optimize=True)


if __name__ == "__main__":
    main()
