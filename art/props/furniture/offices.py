"""The offices: teal, putty and mustard."""

from kit import *
from palette import *
from shapes import *

BINDERS = [TEAL, MUSTARD, NAVY, RED, TEAL]


def desk_frame():
    box(WOOD, (0, 0.7, 0), (1.8, 0.07, 0.85), 0.02)
    slab(SLATE, (0.6, 0, 0), (0.48, 0.7, 0.74))
    drawers(PUTTY, (0.6, 0.05, 0.37), (0.42, 0.63), 2)
    slab(SLATE, (-0.8, 0, 0), (0.06, 0.7, 0.74))
    slab(SLATE, (-0.2, 0.25, -0.33), (1.15, 0.45, 0.03))


def mug(at):
    lathe([RED, WHITE, WALNUT], at, [(0.045, 0), (0.05, 0.11), (0.04, 0.11), (0, 0.09)], 6)


def desk_lamp(at):
    with place(at):
        cylinder(CHARCOAL, (0, 0, 0), 0.09, 0.03, sides=6)
        tube(CHARCOAL, [(0, 0, 0), (0, 0.3, -0.06), (0, 0.44, 0.08)], 0.015, sides=4)
        lathe([WARM_LIGHT, MUSTARD, MUSTARD], (0, 0.33, 0.13),
              [(0, -0.03), (0.12, 0), (0.05, 0.12), (0, 0.14)], turn=(-30, 0, 0))


@model()
def desk():
    desk_frame()
    monitor((-0.2, 0.77, -0.15), SCREEN, 8)
    keyboard((-0.18, 0.77, 0.25))
    mug((0.3, 0.77, 0.2))
    slab(WHITE, (0.62, 0.77, -0.05), (0.24, 0.1, 0.32), -12)


@model()
def writing_desk():
    desk_frame()
    desk_lamp((-0.62, 0.77, -0.2))
    panel(MOSS, (-0.1, 0.775, 0.1), (0.7, 0.45), UP)
    panel(WHITE, (-0.12, 0.78, 0.1), (0.22, 0.3), (-90, 15, 0))
    books(BINDERS, (0.45, 0.77, -0.22), 4)


@model()
def office_chair():
    for _ in around(5):
        tube(CHARCOAL, [(0, 0.14, 0), (0, 0.04, 0.32)], 0.035, sides=4)
    cylinder(STEEL, (0, 0.1, 0), 0.035, 0.34, sides=6)
    box(TEAL, (0, 0.42, 0), (0.52, 0.12, 0.5), 0.04)
    box(TEAL, (0, 0.62, -0.22), (0.48, 0.48, 0.1), 0.04, (-8, 0, 0), (0.85, 1))
    slab(CHARCOAL, (0, 0.44, -0.27), (0.1, 0.36, 0.04), (-8, 0, 0))
    for side in SIDES:
        tube(CHARCOAL, [(side * 0.26, 0.46, 0.1), (side * 0.3, 0.7, 0.12),
                        (side * 0.25, 0.72, -0.24)],
             0.028,
             sides=4)


@model()
def partition():
    box(PUTTY, (0, 0.06, 0), (2, 1.3, 0.12))
    for _ in around(2):
        grid([TEAL], (0, 0.72, 0.065), (1.94, 1.24), 2, 1, 0.92)
        grid([SUN, WHITE, ROSE], (0.5, 1.05, 0.07), (0.6, 0.18), 3, 1)
        panel(WHITE, (-0.55, 0.95, 0.07), (0.26, 0.36), (0, 0, 6))
        slab(CHARCOAL, (0.8, 0, 0), (0.08, 0.07, 0.36))


@model()
def filing_cabinets():
    for x, count, colour in ((-0.245, 4, TEAL), (0.245, 3, PUTTY)):
        box(SLATE, (x, 0, 0), (0.48, count * 0.34 + 0.1, 0.6), 0.025)
        drawers(colour, (x, 0.06, 0.3), (0.4, count * 0.34), count)
    slab(WHITE, (0.24, 1.12, 0), (0.26, 0.12, 0.34), 14)
    slab(MUSTARD, (0.24, 1.24, 0), (0.28, 0.03, 0.36), -8)


@model()
def bookcase():
    carcass(WOOD, WALNUT, (1.85, 2.05, 0.42), (0.6, 1.05, 1.5))
    books(BINDERS, (-0.78, 1.5, 0.04), 5, 0.12)
    books(BINDERS[1:], (0.14, 1.05, 0.04), 6, 0.12)
    books(BINDERS[2:], (-0.78, 0.6, 0.04), 4, 0.12)
    for x, y in ((0.5, 0.12), (-0.1, 0.12), (0.45, 0.6), (-0.5, 1.05)):
        slab(KRAFT, (x, y, 0.02), (0.48, 0.3, 0.32))
        panel(WHITE, (x, y + 0.17, 0.185), (0.18, 0.1))
    lathe(BRASS, (0.5, 1.5, 0.03), [(0.08, 0), (0.02, 0.08), (0.1, 0.2), (0.11, 0.3), (0, 0.26)], 6)


@model()
def copier():
    box(PUTTY, (0, 0, 0), (0.8, 0.8, 0.65))
    drawers(CREAM, (0, 0.08, 0.325), (0.68, 0.5), 2)
    box(SLATE, (0, 0.78, 0), (0.86, 0.22, 0.72))
    panel(GREEN_LIGHT, (0, 1.005, -0.02), (0.62, 0.44), UP)
    box(PUTTY, (0, 1.13, -0.03), (0.76, 0.05, 0.56), 0.02, (-26, 0, 0))
    grid([SCREEN, WHITE, WHITE, RED_LIGHT], (0.14, 0.89, 0.365), (0.44, 0.11), 4, 1)
    slab(WHITE, (-0.42, 0.68, 0), (0.2, 0.04, 0.34), (0, 0, -16))


@model()
def water_cooler():
    box(WHITE, (0, 0, 0), (0.42, 1, 0.42), 0.04)
    panel(CHARCOAL, (0, 0.74, 0.215), (0.28, 0.28))
    for x, colour in ((-0.07, RED), (0.07, BLUE)):
        slab(colour, (x, 0.77, 0.23), (0.05, 0.08, 0.06))
    slab(STEEL, (0, 0.57, 0.23), (0.3, 0.04, 0.1))
    lathe([AQUA, AQUA, LAGOON, AQUA, AQUA, AQUA], (0, 1, 0), [(0.06, 0), (0.18, 0.1), (0.19, 0.22),
                                                              (0.19, 0.26), (0.19, 0.42),
                                                              (0.14, 0.49), (0, 0.5)], 10)


@model()
def sofa():
    legs(WALNUT, (1.6, 0.6), 0.12, 0.08)
    box(MUSTARD, (0, 0.12, -0.29), (1.6, 0.75, 0.24), 0.07)
    for side in SIDES:
        box(MUSTARD, (side * 0.39, 0.12, 0.1), (0.78, 0.34, 0.62), 0.06)
        box(MUSTARD, (side * 0.86, 0.12, 0), (0.2, 0.52, 0.82), 0.06)
    box(TEAL, (-0.5, 0.45, -0.02), (0.38, 0.36, 0.13), 0.05, (-20, 15, 0))


@model()
def meeting_table():
    box(WOOD, (0, 0.68, 0), (2.9, 0.1, 1.4), 0.035)
    panel(WALNUT, (0, 0.785, 0), (2.4, 0.34), UP)
    for side in SIDES:
        box(CHARCOAL, (side * 0.9, 0, 0), (0.3, 0.7, 0.9), taper=(0.6, 0.7))
        for x in (-0.9, 0, 0.9):
            panel(WHITE, (x, 0.785, side * 0.45), (0.22, 0.3), (-90, x * 20 + side * 9, 0))
    cylinder(CHARCOAL, (0, 0.78, 0), 0.17, 0.06, 0.1, 6)
    mug((0.55, 0.78, 0.4))
    mug((-1.2, 0.78, -0.3))


@model()
def kitchenette():
    box(TEAL, (0, 0, 0), (1.3, 0.85, 0.6))
    box(CREAM, (0, 0.85, 0.01), (1.32, 0.06, 0.63), 0.02)
    for side in SIDES:
        drawers(PUTTY, (side * 0.31, 0.1, 0.3), (0.56, 0.7), 2)
    box(WHITE, (0.98, 0, 0), (0.62, 1.7, 0.62), 0.05)
    panel(SLATE, (0.98, 1.15, 0.315), (0.54, 0.02))
    slab(STEEL, (0.77, 0.72, 0.32), (0.04, 0.34, 0.05))
    grid([SUN, ROSE], (1.04, 1.4, 0.315), (0.3, 0.16), 2, 1)
    box(RED, (-0.3, 0.91, -0.08), (0.36, 0.46, 0.34))
    panel(INK, (-0.3, 1.07, 0.095), (0.26, 0.24))
    disc(GREEN_LIGHT, (-0.3, 1.27, 0.095), 0.025, 6)
    mug((-0.3, 0.91, 0.15))
    mug((0.25, 0.91, 0.1))


@model()
def server_rack():
    box(CHARCOAL, (0, 0, 0), (0.8, 2.05, 0.8), 0.04)
    for row in range(6):
        y = 0.3 + row * 0.3
        panel(SLATE, (0, y, 0.405), (0.66, 0.25))
        slats(INK, (-0.13, y, 0.41), (0.32, 0.18), 2)
        lights = [GREEN_LIGHT, SCREEN, GREEN_LIGHT, RED_LIGHT, INK]
        grid(lights[row % 3:], (0.19, y, 0.41), (0.22, 0.08), 3, 1, 0.55)


@model()
def whiteboard():
    box(STEEL, (0, 0.8, 0), (1.7, 1.05, 0.06), 0.02)
    for _ in around(2):
        panel(WHITE, (0, 1.325, 0.035), (1.58, 0.93))
        for index, height in enumerate((0.6, 0.45, 0.3, 0.1)):
            panel(TEAL, (-0.62 + index * 0.17, 1 + height / 2, 0.04), (0.12, height))
        text(RED, (0.4, 1.42, 0.04), "RUN", 0.24, (0, 0, 8))
        slats(NAVY, (0.4, 1.1, 0.04), (0.5, 0.14), 2)
        slab(SLATE, (0.87, 0.05, 0), (0.05, 1.5, 0.05))
        slab(CHARCOAL, (0.87, 0, 0), (0.08, 0.07, 0.55))


@model()
def floor_lamp():
    cylinder(CHARCOAL, (0, 0, 0), 0.22, 0.06, 0.16)
    cylinder(BRASS, (0, 0.05, 0), 0.022, 1.4, sides=5)
    lathe([WARM_LIGHT, MUSTARD, WARM_LIGHT, MUSTARD], (0, 1.4, 0),
          [(0, 0.02), (0.28, 0), (0.27, 0.04), (0.17, 0.38), (0, 0.38)], 10)


@model("wall")
def notice_board():
    box(WALNUT, (0, 1.2, 0.02), (1.5, 0.95, 0.04), 0.015)
    panel(KRAFT, (0, 1.675, 0.045), (1.38, 0.83))
    for colour, x, y, tilt in ((WHITE, -0.47, 1.78, 5), (SUN, -0.1, 1.52, -8),
                               (WHITE, 0.2, 1.82, -4), (MINT, 0.5, 1.52, 9)):
        with place((x, y, 0.05), (0, 0, tilt)):
            panel(colour, (0, 0, 0), (0.28, 0.36))
            slats(SLATE, (0, -0.03, 0.005), (0.2, 0.2), 3)
            disc(RED, (0, 0.14, 0.005), 0.022, 5)


@model("wall")
def window():
    box(PUTTY, (0, 1, 0.025), (1.8, 1.45, 0.05), 0.02)
    panel(glow("#27407a"), (0, 1.725, 0.055), (1.64, 1.29))
    for index, height in enumerate((0.5, 0.75, 0.38, 0.62)):
        centre = (-0.6 + index * 0.4, 1.08 + height / 2)
        panel(INK, (*centre, 0.06), (0.36, height))
        grid([WARM_LIGHT, CHARCOAL, CHARCOAL], (*centre, 0.065), (0.28, height - 0.1), 2, 3, 0.4)
    disc(COLD_LIGHT, (0.48, 1.9, 0.06), 0.1, 10)
    slats(CREAM, (0, 2.2, 0.08), (1.68, 0.36), 4)
    slab(PUTTY, (0, 1.05, 0.055), (0.06, 1.35, 0.04))
    slab(PUTTY, (0, 0.96, 0.06), (1.9, 0.05, 0.12))


@model("wall")
def wall_lamp():
    box(CHARCOAL, (0, 1.95, 0.02), (0.16, 0.34, 0.04), 0.015)
    box(WARM_LIGHT, (0, 2.05, 0.1), (0.2, 0.26, 0.12), taper=(1.7, 1.2))


@model("ceiling")
def ceiling_lamp():
    box(STEEL, (0, CEILING - 0.09, 0), (1.4, 0.09, 0.6))
    for side in SIDES:
        slab(COLD_LIGHT, (0, CEILING - 0.12, side * 0.13), (1.25, 0.04, 0.17))


@model(serves="landmark")
def reception():
    box(WALNUT, (0, 0, -0.8), (3.9, 2.7, 0.2), 0.04)
    for side in SIDES:
        for x in (1.35, 1.55, 1.75):
            slab(WOOD, (side * x, 0, -0.69), (0.11, 2.62, 0.05))
        with place((side * 1.35, 0, 0.3), side * 35):
            box(TEAL, (0, 0, 0), (1, 1, 0.5), 0.04)
            box(CREAM, (0, 0.99, 0), (1.08, 0.08, 0.62))
    panel(NAVY, (0, 1.9, -0.695), (2.4, 1.3))
    disc(WARM_LIGHT, (0, 2.15, -0.69), 0.3, 14)
    disc(NAVY, (0.13, 2.22, -0.685), 0.25, 14)
    text(WARM_LIGHT, (0, 1.58, -0.69), "OVERTIME", 0.3)
    box(TEAL, (0, 0, 0.58), (2.15, 1, 0.5), 0.04)
    box(CREAM, (0, 1, 0.58), (2.2, 0.08, 0.62))
    panel(WARM_LIGHT, (0, 0.88, 0.835), (2, 0.05))
    panel(MUSTARD, (0, 0.5, 0.835), (2, 0.2))
    lathe(BRASS, (0.1, 1.08, 0.7), [(0.08, 0), (0.06, 0.06), (0.015, 0.08), (0, 0.12)])
    monitor((-0.7, 1.08, 0.55), SCREEN, 165)
    desk_lamp((1.3, 1.07, 0.25))


@model(solid=(1.9, 2.7, 1.9), serves="landmark")
def globe_statue():
    box(SLATE, (0, 0, 0), (1.9, 0.3, 1.9), 0.06)
    box(NAVY, (0, 0.3, 0), (1.2, 0.6, 1.2), 0.05, taper=(0.85, 0.85))
    lathe(BRASS, (0, 0.9, 0), [(0.4, 0), (0.14, 0.14), (0.1, 0.4)])
    with place((0, 1.9, 0), (10, 0, 22)):
        ball([WHITE, *[TEAL] * 6, WHITE], (0, 0, 0), 0.62, 14, 8)
        for turn in ((-20, 10, 0), (22, 45, 0), (-10, 140, 0), (-28, -70, 0), (20, 215, 0)):
            with place(turn=turn):
                ball(MUSTARD, (0, 0, 0.5), (0.3, 0.26, 0.15), 7, 3)
        torus(BRASS, (0, 0, 0), 0.76, 0.04, 16, 4, FORWARD)
        torus(WARM_LIGHT, (0, 0, 0), 0.88, 0.03, 16, 4)
    for _ in around(4):
        panel(BRASS, (0, 0.6, 0.562), (0.6, 0.22), (-8.5, 0, 0))
        cylinder(WARM_LIGHT, (0.74, 0.3, 0.74), 0.1, 0.06, 0.07, 6)
