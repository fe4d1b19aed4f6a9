"""Shapes that several models share."""

from math import cos, pi, sin

from mathutils import Vector

from kit import *
from palette import *

CEILING = 3.0


def legs(colour, spread, height, thickness=0.06):
    for x in SIDES:
        for z in SIDES:
            slab(colour, (x * spread[0] / 2, 0, z * spread[1] / 2), (thickness, height, thickness))


def table(top, frame, size):
    width, height, depth = size
    box(top, (0, height - 0.07, 0), (width, 0.07, depth), 0.02)
    legs(frame, (width - 0.16, depth - 0.16), height - 0.07, 0.07)


def pedestal(colour, trim, height, radius=0.3):
    lathe([trim, trim, colour, trim, trim, trim], (0, 0, 0),
          [(radius, 0), (radius, 0.1), (radius * 0.68, 0.16), (radius * 0.6, height - 0.16),
           (radius, height - 0.07), (radius, height), (0, height)])


def carcass(colour, inside, size, shelves=(), wall=0.05):
    """A cupboard with an open front, and shelves whose tops are at the given heights."""
    width, height, depth = size
    inner = width - 2 * wall
    for side in SIDES:
        slab(colour, (side * (width - wall) / 2, 0, 0), (wall, height - 0.07, depth))
    box(colour, (0, height - 0.08, 0.01), (width + 0.03, 0.08, depth + 0.03), 0.02)
    slab(colour, (0, 0, 0), (inner, 0.12, depth))
    slab(colour, (0, 0.12, 0.01 - depth / 2), (inner, height - 0.2, 0.02))
    panel(inside, (0, height / 2, 0.03 - depth / 2), (inner, height - 0.16))
    for level in shelves:
        slab(colour, (0, level - 0.04, 0), (inner, 0.04, depth - 0.04))


def drawers(colour, at, size, count):
    """A stack of drawer fronts with handles, rising from `at`."""
    width, height = size[0], size[1] / count
    with place(at):
        for row in range(count):
            panel(colour, (0, (row + 0.5) * height, 0.006), (width, height - 0.035))
            slab(CHARCOAL, (0, (row + 0.55) * height, 0.015), (width * 0.4, 0.03, 0.035))


def slats(colour, at, size, count, turn=0):
    """Level stripes that fill `size`: a grille, or lines of writing."""
    pitch = size[1] / count
    with place(at, turn):
        for row in range(count):
            panel(colour, (0, (row - (count - 1) / 2) * pitch, 0), (size[0], pitch / 2))


def grid(colours, at, size, columns, rows, fill=0.72, turn=0):
    """Patches that fill `size`: keys, tiles, goods behind glass."""
    width, height = size[0] / columns, size[1] / rows
    with place(at, turn):
        for row in range(rows):
            for column in range(columns):
                centre = ((column - (columns - 1) / 2) * width, (row - (rows - 1) / 2) * height, 0)
                panel(colours[(column + row * 2) % len(colours)], centre,
                      (width * fill, height * fill))


def books(colours, at, count, thickness=0.09):
    with place(at):
        for index in range(count):
            x, height = index * (thickness + 0.008), 0.26 + 0.035 * (index * 2 % 3)
            slab(colours[index % len(colours)], (x, 0, 0), (thickness, height, 0.24))
            panel(CREAM, (x, height * 0.68, 0.125), (thickness * 0.6, 0.07))


def carton(at, size, turn=0):
    width, height, depth = size
    with place(at, turn):
        box(KRAFT, (0, 0, 0), size, 0.02)
        panel(CREAM, (0, height + 0.005, 0), (0.09, depth - 0.04), UP)
        panel(CREAM, (0, height - 0.08, depth / 2 + 0.005), (0.09, 0.12))
        panel(WHITE, (width * 0.24, height * 0.3, depth / 2 + 0.005), (width * 0.25, height * 0.2))


def monitor(at, screen, turn=0):
    """A deep old monitor whose screen is centred 0.27 m up and 0.175 m forward."""
    with place(at, turn):
        slab(SLATE, (0, 0, 0), (0.26, 0.07, 0.22), taper=(0.6, 0.6))
        box(PUTTY, (0, 0.26, 0.17), (0.48, 0.38, 0.4), 0.03, UP, (0.7, 0.7))
        panel(screen, (0, 0.27, 0.175), (0.36, 0.27))


def keyboard(at):
    with place(at):
        slab(PUTTY, (0, 0, 0), (0.44, 0.03, 0.16))
        slats(SLATE, (0, 0.035, 0), (0.38, 0.13), 3, UP)


def bottle(colour, at, height=0.3, sides=6):
    lathe([colour, CREAM, colour, colour, BRASS], at,
          [(0.16, 0), (0.16, 0.2), (0.16, 0.55), (0.06, 0.75), (0.06, 1), (0, 1)], sides,
          scale=height)


def leaf(colour, length, width, lift, droop):
    """A fleshy leaf that arches forward from the origin."""
    with place(turn=(-lift, 0, 0), scale=(1, 0.25, 1)):
        path = [(0, 0, 0), (0, 0, length * 0.45), (0, -droop * 1.3, length * 0.78),
                (0, -droop * 4, length)]
        tube(colour, path, [width * 0.1, width * 0.55, width * 0.45, 0.005], sides=3, capped=False)


def foliage(at, count, length, width, lift, droop=0.12, start=0):
    for index in around(count, at, start):
        leaf((LEAF, MOSS)[index % 2], length, width, lift + index % 3 * 7, droop)


def eyes(at, size, colour=YELLOW_LIGHT, turn=0):
    """A slanted, watching pair."""
    with place(at, turn, size):
        for side in SIDES:
            with place((side * 1.3, 0, 0), scale=(side, 1, 1)):
                polygon(colour, (0, 0, 0), [(-0.9, -0.3), (0, -0.65), (0.8, -0.3), (1, 0.7)])
                disc(INK, (0.15, -0.17, 0.005 / size), (0.17, 0.34), 6)


def tentacle(path, radius=0.08):
    tube([HAUNT, HAUNT, HAUNT_PALE, HAUNT, HAUNT, HAUNT], spline(path), radius, radius * 0.12,
         sides=6, striped=True)


def star(radius, points=5, waist=0.48):
    """An outline for `polygon` or `prism`."""
    reaches = [radius, radius * waist] * points
    return [(-sin(pi * i / points) * reach, cos(pi * i / points) * reach)
            for i, reach in enumerate(reaches)]


def bolt(height):
    corners = [(-0.16, -0.5), (0.3, 0.12), (0.05, 0.12), (0.2, 0.5), (-0.3, -0.1), (-0.04, -0.1)]
    return [(x * height, y * height) for x, y in corners]


def clock_face(at, radius, colour=CREAM, turn=0):
    """Just past midnight."""
    with place(at, turn, radius):
        disc(colour, (0, 0, 0), 1, 12)
        for angle, start, end in [(90 * hour, 0.72, 0.9) for hour in range(4)] + [(-8, -0.1, 0.5),
                                                                                 (-62, -0.1, 0.72)]:
            polygon(INK, (0, 0, 0.02), [(-0.05, start), (0.05, start), (0.05, end), (-0.05, end)],
                    (0, 0, angle))


def duck(at, scale=1, turn=0):
    with place(at, turn, scale):
        ball(SUN, (0, 0.11, 0), (0.14, 0.12, 0.18), rings=5)
        cylinder(SUN, (0, 0.13, -0.1), 0.08, 0.16, 0, 6, (-50, 0, 0))
        ball(SUN, (0, 0.27, 0.08), 0.1, rings=5)
        ball(CORAL, (0, 0.245, 0.18), (0.06, 0.025, 0.06), 6, 3)
        for side in SIDES:
            disc(INK, (side * 0.054, 0.295, 0.162), 0.017, 6, (-10, side * 35, 0))
            ball(BRASS, (side * 0.12, 0.12, -0.02), (0.035, 0.06, 0.1), 6, 3)


def valve_wheel(colour, at, radius):
    with place(at, FORWARD):
        torus(colour, (0, 0, 0), radius, radius * 0.17, 10, 4)
        for turn in (0, 90):
            slab(colour, (0, -0.012, 0), (radius * 2, 0.024, radius * 0.2), turn)
        cylinder(BRASS, (0, -0.12, 0), radius * 0.22, 0.15, sides=6)


def gauge(at, radius=0.09):
    with place(at):
        cylinder(BRASS, (0, 0, -0.05), radius, 0.05, turn=FORWARD)
        disc(WHITE, (0, 0, 0.005), radius * 0.8)
        polygon(RED, (0, 0, 0.01), [(-0.012, 0), (0.012, -0.012), (radius * 0.5, radius * 0.5)])


def hazard_stripes(at, size, count):
    width, height = size
    pitch = width / count
    with place(at):
        panel(SUN, (0, 0, 0), size)
        for index in range(count):
            polygon(INK, (index * pitch - width / 2, -height / 2, 0.005),
                    [(0, 0), (pitch / 2, 0), (pitch, height), (pitch / 2, height)])


def pipe(colour, path, radius, flanges=STEEL):
    """A pipe with a collar at each end."""
    tube(colour, path, radius, sides=8, capped=False)
    for end, neighbour in ((path[0], path[1]), (path[-1], path[-2])):
        inward = (Vector(neighbour) - Vector(end)).normalized()
        tube(flanges, [end, Vector(end) + inward * 0.07], radius * 1.28, sides=8)


def teddy(at, fur, scale=1, turn=0):
    with place(at, turn, scale):
        ball(fur, (0, 0.13, 0), (0.12, 0.14, 0.1), 6)
        ball(fur, (0, 0.33, 0.01), (0.12, 0.105, 0.1))
        ball(CREAM, (0, 0.305, 0.095), 0.042, 5, 3)
        for side in SIDES:
            ball(fur, (side * 0.095, 0.425, 0), (0.045, 0.045, 0.025), 5, 3)
            disc(INK, (side * 0.048, 0.355, 0.1), 0.016, 5, side * 20)
            tube(fur, [(side * 0.08, 0.22, 0), (side * 0.19, 0.13, 0.06)], 0.042)
            tube(fur, [(side * 0.05, 0.05, 0.02), (side * 0.13, 0.05, 0.18)], 0.05)


def sway(clip, node, turn, seconds):
    """One swing either way, which loops."""
    back = tuple(-angle for angle in turn)
    animate(clip, node, turn={0: 0, seconds / 4: turn, seconds * 3 / 4: back, seconds: 0})


def spin(clip, node, turn, seconds, steps=4):
    """An even rotation through `turn`, in steps small enough to keep their direction."""
    animate(clip, node, turn={seconds * step / steps: tuple(angle * step / steps for angle in turn)
                              for step in range(steps + 1)})


def awning(colours, at, size, stripes):
    """A striped roof that slopes down toward the front from `at`."""
    width, drop, depth = size
    outline = [(0, -0.04), (0, 0), (-depth, -drop), (-depth, -drop - 0.14),
               (0.03 - depth, -drop - 0.03)]
    with place(at):
        for index in range(stripes):
            x = (index - (stripes - 1) / 2) * width / stripes
            prism(colours[index % 2], (x, 0, 0), outline, width / stripes, 90)


def parasol(colours, at, radius, sides=8):
    lathe(colours, at, [(0, 0.25), (radius, -0.08), (radius, 0.02), (radius * 0.5, 0.28), (0, 0.4)],
          sides, striped=True)


def palm(at, height, lean=0.15):
    with place(at):
        trunk = spline([(0, 0, 0), (lean * 0.8, height * 0.5, 0), (lean, height, 0)], 3)
        tube([WOOD, WALNUT], trunk, 0.13, 0.08, 6)
        foliage((lean, height, 0), 7, 1.05, 0.46, 22, 0.42)
        for side in SIDES:
            ball(WALNUT, (lean + side * 0.1, height - 0.1, 0.09), 0.1, 5, 3)


def vending_machine(colour, goods, words):
    box(colour, (0, 0, 0), (0.98, 1.95, 0.75), 0.05)
    panel(INK, (-0.12, 1.08, 0.38), (0.62, 1.06))
    panel(glow("#b9d6e0"), (-0.12, 1.08, 0.385), (0.54, 0.98))
    grid(goods, (-0.12, 1.08, 0.39), (0.52, 0.96), 4, 4, 0.66)
    text(WARM_LIGHT, (0, 1.76, 0.38), words, 0.17)
    panel(INK, (-0.12, 0.32, 0.38), (0.56, 0.2))
    panel(CHARCOAL, (0.32, 1.1, 0.38), (0.17, 0.6))
    grid([WHITE, GREEN_LIGHT, WHITE], (0.32, 1.15, 0.385), (0.13, 0.36), 1, 4, 0.6)


def hanging_sign(colour, ink, words, width):
    for _ in around(2):
        slab(CHARCOAL, (width * 0.35, 2.8, 0), (0.03, CEILING - 2.8, 0.03))
        text(ink, (0, 2.62, 0.055), words, 0.22)
    box(colour, (0, 2.42, 0), (width, 0.4, 0.1))
