"""Paints the dawn that waits behind each chapter's exit, into content/pictures/skies/.

A sky is a panorama, drawn here in degrees: x from north, y above the horizon. Only what the exit's
camera can see is kept: half of each direction, which its material says by a "_Tiling" of 2.
"""

import math
import random
from pathlib import Path

import cairo
from PIL import Image, ImageColor

OUT = Path(__file__).resolve().parents[2] / "content/pictures/skies"
WIDTH, HEIGHT = 1536, 768
SUN = (4, 7)


def rgba(colour, alpha=1.0):
    return (*(channel / 255 for channel in ImageColor.getrgb(colour)), alpha)


def fill(pen, colour, alpha=1.0):
    pen.set_source_rgba(*rgba(colour, alpha))
    pen.fill()


def bar(pen, x, y, length, radius):
    pen.new_sub_path()
    pen.arc(x - length / 2, y, radius, math.pi / 2, -math.pi / 2)
    pen.arc(x + length / 2, y, radius, -math.pi / 2, math.pi / 2)


def dawn(pen, middle, top):
    sky = cairo.LinearGradient(0, 0, 0, 50)
    for at, colour in ((0, "#ffd98a"), (0.14, "#ffab72"), (0.36, middle), (1, top)):
        sky.add_color_stop_rgba(at, *rgba(colour))
    pen.set_source(sky)
    pen.paint()
    halo = cairo.RadialGradient(*SUN, 0, *SUN, 34)
    for at, alpha in ((0, 1), (0.3, 0.45), (1, 0)):
        halo.add_color_stop_rgba(at, *rgba("#fff0b8", alpha))
    pen.set_source(halo)
    for ray in range(12):
        pen.move_to(*SUN)
        pen.arc(*SUN, 34, math.radians(30 * ray), math.radians(30 * ray + 13))
    pen.fill()
    pen.paint_with_alpha(0.7)
    pen.arc(*SUN, 5, 0, 2 * math.pi)
    fill(pen, "#fffbe8")
    for x in range(-165, 170, 19):
        y, length = random.uniform(13, 30), random.uniform(6, 13)
        bar(pen, x, y, length, 0.9)
        bar(pen, x + random.uniform(-3, 3), y + 1.2, length / 2, 0.9)
        fill(pen, "#ffe0cc", 0.6)


def city(pen, colours):
    for depth, colour in enumerate(colours):
        x = -180
        while x < 180:
            width = random.uniform(2, 3.6) + depth
            clearing = min(1, 0.3 + abs(x - SUN[0]) / 24)
            top = random.uniform(3, 11) * clearing - 3 * depth + 1
            pen.rectangle(x, -90, width + 0.1, 90 + top)
            pen.rectangle(x + width / 3, top - 0.1, width / 3, random.choice((0, 0.6, 1.2)))
            fill(pen, colour)
            for _ in range(9 * depth):
                column = random.randrange(int(width / 0.8) - 1)
                pen.rectangle(x + 0.5 + 0.8 * column, top - 1.1 * random.randint(1, 12), 0.4, 0.55)
            fill(pen, "#ffd98f", 0.8)
            x += width


def hills(pen, colours, has_trees=True):
    for depth, colour in enumerate(colours):
        def height(x):
            angle = math.radians(x)
            return 2.5 - 3.6 * depth + 1.6 * math.sin(7 * angle + 2.6 * depth + 4) + math.sin(12 * angle)

        pen.move_to(-180, -90)
        for x in range(-180, 181):
            pen.line_to(x, height(x))
        pen.line_to(180, -90)
        fill(pen, colour)
        for _ in range(70 * has_trees):
            x, size = random.uniform(-178, 178), random.uniform(0.4, 0.7) * (1 + 0.7 * depth)
            for dx, dy in ((-1, -0.5), (1, -0.5), (0, 3)):
                pen.line_to(x + dx * size, height(x) + dy * size)
            fill(pen, colour)


def sea(pen):
    hills(pen, ["#e8a088"], has_trees=False)
    water = cairo.LinearGradient(0, 1.5, 0, -16)
    for at, colour in ((0, "#ffc99a"), (0.25, "#6cc6cf"), (1, "#1f8fb4")):
        water.add_color_stop_rgba(at, *rgba(colour))
    pen.rectangle(-180, -90, 360, 91.5)
    pen.set_source(water)
    pen.fill()
    for glint in range(500):
        depth = random.uniform(0.3, 20)
        is_sunlit = glint < 110
        x = random.gauss(SUN[0], 1.5 + depth / 3) if is_sunlit else random.uniform(-175, 175)
        bar(pen, x, 1.5 - depth, random.uniform(1, 2 + depth / 3), 0.07 + depth / 90)
        fill(pen, "#fff3c8", 0.85 if is_sunlit else 0.25)


SKIES = {
    "offices": ("#e88a9a", "#4f6fb8", lambda pen: city(pen, ["#dd9190", "#9a6c94", "#584c80"])),
    "mall": ("#f27fb0", "#7a5cc0", lambda pen: city(pen, ["#f09a9c", "#bb6c9e", "#74488a"])),
    "water_park": ("#f5a0a0", "#48a0d8", sea),
    "subway": ("#e8a8a0", "#5a9cc8", lambda pen: hills(pen, ["#d8a890", "#8fa078", "#4c8062"])),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for chapter, (middle, top, landscape) in SKIES.items():
        random.seed(chapter)
        surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
        pen = cairo.Context(surface)
        pen.translate(WIDTH / 2, HEIGHT / 2)
        pen.scale(WIDTH / 180, -HEIGHT / 90)
        dawn(pen, middle, top)
        landscape(pen)
        picture = Image.frombuffer("RGB", (WIDTH, HEIGHT), bytes(surface.get_data()), "raw", "BGRX")
        picture.save(OUT / f"{chapter}.png", optimize=True)


if __name__ == "__main__":
    main()
