"""Pieces at home in any chapter."""

from kit import *
from palette import *
from shapes import *


@model()
def bin():
    lathe([SLATE, STEEL, SLATE, CHARCOAL, CHARCOAL, CHARCOAL], (0, 0, 0),
          [(0.21, 0), (0.235, 0.36), (0.245, 0.48), (0.25, 0.62), (0.28, 0.63), (0.25, 0.8),
           (0, 0.88)])
    panel(INK, (0, 0.715, 0.25), (0.18, 0.11), (-10, 0, 0))
    ball(WHITE, (0.02, 0.7, 0.24), 0.05, 5, 3)


@model(solid=(0.55, 1.3, 0.55))
def plant():
    lathe([CREAM, CREAM, CREAM, CREAM, WALNUT], (0, 0, 0),
          [(0.18, 0), (0.25, 0.38), (0.28, 0.39), (0.28, 0.47), (0.23, 0.47), (0, 0.42)])
    foliage((0, 0.42, 0), 5, 0.6, 0.26, 50)
    foliage((0, 0.42, 0), 4, 0.95, 0.28, 70, start=30)


@model()
def crate():
    box(WOOD, (0, 0, 0), (0.9, 0.9, 0.9))
    for _ in around(4):
        panel(WALNUT, (0, 0.45, 0.455), (0.66, 0.66))
        slats(KRAFT, (0, 0.45, 0.46), (0.66, 0.72), 4)
        slab(WOOD, (-0.34, 0.11, 0.455), (0.12, 0.96, 0.04), (0, 0, -45))
    slats(WALNUT, (0, 0.905, 0), (0.7, 0.7), 4, UP)


@model()
def cartons():
    carton((-0.05, 0, 0), (0.8, 0.55, 0.75))
    carton((-0.1, 0.55, 0), (0.55, 0.42, 0.52), 14)
    carton((0, 0.97, 0), (0.34, 0.26, 0.36), -18)


@model()
def barrel():
    lathe([BLUE, NAVY, BLUE, NAVY, BLUE, STEEL, NAVY, NAVY], (0, 0, 0),
          [(0.31, 0), (0.32, 0.27), (0.34, 0.32), (0.32, 0.6), (0.34, 0.65), (0.32, 0.95),
           (0.29, 0.95), (0.29, 0.91), (0, 0.91)], 12)
    cylinder(STEEL, (0.14, 0.91, 0.08), 0.05, 0.04, sides=6)
    disc(SUN, (0, 0.46, 0.325), 0.1, 4, (0, 0, 45))


@model()
def bench():
    for z in (-0.08, 0.16):
        box(WOOD, (0, 0.4, z), (1.8, 0.06, 0.22), 0.02)
    for y in (0.54, 0.74):
        box(WOOD, (0, y, -0.13 - y * 0.14), (1.8, 0.16, 0.05), 0.02, (-8, 0, 0))
    for side in SIDES:
        prism(CHARCOAL, (side * 0.7, 0, 0), [(-0.26, 0), (-0.17, 0), (-0.12, 0.3), (0.16, 0.3),
              (0.22, 0), (0.31, 0), (0.24, 0.4), (0.31, 0.88), (0.25, 0.88), (0.18, 0.4),
              (-0.22, 0.4)], 0.07, 90)


@model()
def pillar():
    box(SLATE, (0, 0, 0), (0.8, 0.3, 0.8), 0.04)
    box(PUTTY, (0, 0.2, 0), (0.64, 2.7, 0.64), 0.07)
    box(SLATE, (0, CEILING - 0.2, 0), (0.8, 0.2, 0.8), 0.04)


@model()
def wet_floor_sign():
    for _ in around(2):
        with place((0, 0, 0.19), (-15, 0, 0)):
            box(SUN, (0, 0, 0), (0.4, 0.72, 0.035), 0.012, taper=(0.8, 1))
            polygon(INK, (0, 0.26, 0.023), [(-0.14, 0), (0.14, 0), (0, 0.28)])
            text(SUN, (0, 0.36, 0.028), "!", 0.14)
            panel(INK, (0, 0.64, 0.023), (0.14, 0.04))
            slats(INK, (0, 0.15, 0.023), (0.26, 0.12), 2)


@model()
def cleaning_cart():
    box(SLATE, (0, 0.1, 0), (0.95, 0.08, 0.5))
    for x in SIDES:
        cylinder(INK, (x * 0.34, 0.07, -0.26), 0.075, 0.52, turn=FORWARD)
    lathe([SUN, SUN, AQUA], (0.22, 0.18, 0), [(0.16, 0), (0.21, 0.34), (0.18, 0.34), (0, 0.26)])
    tube(WOOD, [(0.22, 0.4, 0), (0.3, 1.45, -0.1)], 0.02)
    box(BLUE, (-0.22, 0.18, 0), (0.38, 0.62, 0.42), 0.06)
    tube(STEEL, [(-0.44, 0.15, -0.2), (-0.46, 1, -0.2), (-0.46, 1, 0.2), (-0.44, 0.15, 0.2)], 0.022)
    bottle(LEAF, (-0.2, 0.8, 0.05), 0.26)


@model("wall", serves="hangs above a doorway")
def exit_sign():
    box(CHARCOAL, (0, 2.55, 0.05), (0.8, 0.32, 0.1))
    panel("#12402b", (0, 2.71, 0.105), (0.72, 0.24))
    text(GREEN_LIGHT, (0, 2.71, 0.11), "EXIT", 0.19)


@model("wall")
def wall_clock():
    lathe(CHARCOAL, (0, 2.25, 0), [(0.32, 0), (0.31, 0.08), (0.27, 0.08), (0.26, 0.04)], 12,
          FORWARD)
    clock_face((0, 2.25, 0.045), 0.27)


@model("wall")
def picture_hills():
    box(WALNUT, (0, 1.35, 0.025), (1.2, 0.85, 0.05), 0.02)
    panel(NAVY, (0, 1.775, 0.055), (1.04, 0.69))
    disc(CREAM, (0.26, 1.94, 0.06), 0.1, 10)
    polygon(TEAL, (0, 1.43, 0.06), [(-0.52, 0), (0.52, 0), (0.52, 0.2), (0.1, 0.3), (-0.2, 0.5),
                                   (-0.52, 0.25)])
    polygon(MOSS, (0, 1.43, 0.065), [(-0.52, 0), (0.52, 0), (0.52, 0.3), (0, 0.1), (-0.52, 0.18)])


@model("wall")
def picture_portrait():
    with place((0, 1.3, 0), (0, 0, 4)):
        box(BRASS, (0, 0, 0.025), (0.75, 0.95, 0.05), 0.02)
        panel(PLUM, (0, 0.475, 0.055), (0.6, 0.8))
        polygon(INK, (0, 0.075, 0.06), [(-0.26, 0), (0.26, 0), (0.2, 0.24), (0, 0.32),
                                        (-0.2, 0.24)])
        disc(INK, (0, 0.56, 0.06), (0.16, 0.2), 10)
        polygon(RED, (0, 0.1, 0.065), [(0, 0), (0.04, 0.06), (0, 0.24), (-0.04, 0.06)])
        eyes((0, 0.58, 0.065), 0.05)


@model("wall")
def vent():
    box(STEEL, (0, 2.2, 0.025), (0.85, 0.5, 0.05), 0.02)
    panel(INK, (0, 2.45, 0.055), (0.72, 0.38))
    eyes((0.1, 2.45, 0.06), 0.04)
    slats(SLATE, (0, 2.45, 0.07), (0.72, 0.42), 4)


@model("wall", serves="repeats every 2 m")
def pipes():
    for colour, y, radius in ((SLATE, 2.7, 0.085), (RED, 2.48, 0.05)):
        tube(colour, [(-1, y, 0.11), (1, y, 0.11)], radius, sides=8)
        for x in (-0.5, 0.5):
            cylinder(STEEL, (x - 0.04, y, 0.11), radius + 0.02, 0.08, turn=RIGHT)
    for x in (-0.5, 0.5):
        slab(CHARCOAL, (x, 2.36, 0.02), (0.07, 0.48, 0.04))


@model("wall")
def extinguisher():
    slab(WHITE, (0, 0.8, 0.01), (0.34, 0.75, 0.02))
    lathe([RED, RED, CREAM, RED, RED, STEEL], (0, 0.86, 0.12),
          [(0, 0), (0.1, 0), (0.1, 0.14), (0.1, 0.28), (0.1, 0.4), (0.03, 0.48), (0.03, 0.54)])
    slab(CHARCOAL, (-0.04, 1.39, 0.12), (0.17, 0.035, 0.05), (0, 0, -12))
    tube(INK, [(0, 1.37, 0.12), (0.13, 1.33, 0.14), (0.14, 1.02, 0.16)], 0.016, 0.028)


@model("wall")
def alarm_lamp():
    box(CHARCOAL, (0, 2.25, 0.03), (0.26, 0.26, 0.06), 0.02)
    lathe(RED_LIGHT, (0, 2.38, 0.06), [(0.1, 0), (0.09, 0.09), (0.05, 0.14), (0, 0.15)],
          turn=FORWARD)


@model("ceiling")
def hanging_bulb():
    tube(INK, [(0, CEILING, 0), (0, 2.65, 0)], 0.012, sides=4)
    lathe([MOSS, MOSS, WARM_LIGHT], (0, 2.48, 0), [(0.26, 0), (0.07, 0.15), (0, 0.22)])
    lathe(WARM_LIGHT, (0, 2.48, 0), [(0, 0.1), (0.26, 0)])
    ball(WARM_LIGHT, (0, 2.5, 0), 0.075, 6)
