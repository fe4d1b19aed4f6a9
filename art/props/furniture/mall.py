"""The mall: rose, plum, mint and brass."""

from kit import *
from palette import *
from shapes import *

GOODS = [ROSE, MINT, PEACH, WHITE, BRASS]


def shirt(colour, at, turn=0, depth=0.06):
    prism(colour, at, [(-0.17, -0.62), (0.17, -0.62), (0.16, -0.2), (0.25, -0.26), (0.3, -0.12),
                       (0.08, 0), (-0.08, 0), (-0.3, -0.12), (-0.25, -0.26), (-0.16, -0.2)], depth,
          turn)


def gift(colour, at, size, turn=0):
    with place(at, turn):
        slab(colour, (0, 0, 0), (size, size * 0.85, size))
        for angle in (0, 90):
            slab(BRASS, (0, 0, 0), (size * 0.18, size * 0.85 + 0.01, size + 0.02), angle)
        for side in SIDES:
            prism(BRASS, (0, size * 0.85, 0), [(0, 0), (size * 0.3, size * 0.08),
                                               (size * 0.2, size * 0.28)], size * 0.16,
                  90 + side * 90)


@model()
def clothes_rack():
    tube(BRASS, [(-0.85, 0, 0), (-0.85, 1.5, 0), (0.85, 1.5, 0), (0.85, 0, 0)], 0.028)
    for side in SIDES:
        slab(CHARCOAL, (side * 0.85, 0, 0), (0.08, 0.06, 0.6))
    for index in range(6):
        with place(((index - 2.5) * 0.24, 1.48, 0), 62 + index % 3 * 7,
                   (1, 1.25 + index % 2 * 0.4, 1)):
            shirt([ROSE, MINT, PLUM, PEACH][index % 4], (0, 0, 0), depth=0.08)


@model()
def mannequin():
    cylinder(PLUM, (0, 0, 0), 0.33, 0.12, sides=10)
    lathe([ROSE, WHITE, ROSE, BRASS, ROSE, ROSE, CREAM], (0, 0, 0), [(0, 0.62), (0.3, 0.6),
                                                                     (0.28, 0.68), (0.12, 1.1),
                                                                     (0.125, 1.16), (0.2, 1.42),
                                                                     (0.05, 1.5), (0.04, 1.6)],
          scale=(1, 1, 0.75))
    ball(CREAM, (0.02, 1.7, 0), (0.115, 0.145, 0.125), turn=(0, 0, -12))
    lathe(PLUM, (0.04, 1.77, 0), [(0, 0), (0.25, 0), (0.12, 0.03), (0.1, 0.13), (0, 0.14)],
          turn=(0, 0, -14))
    for side in SIDES:
        tube(CREAM, [(side * 0.08, 0.66, 0), (side * 0.1, 0.12, side * 0.06)], 0.055, 0.035)
    tube(CREAM, [(-0.18, 1.4, 0), (-0.33, 1.2, -0.03), (-0.14, 1.06, 0.05)], 0.042, 0.03)
    tube(CREAM, [(0.18, 1.4, 0), (0.29, 1.2, 0.08), (0.33, 1.42, 0.24)], 0.042, 0.03)


@model()
def shop_shelves():
    carcass(CREAM, PLUM, (1.85, 2, 0.5), (0.58, 1.02, 1.46))
    panel(PINK_LIGHT, (0, 1.89, 0.2), (1.75, 0.04))
    for row, y in enumerate((0.12, 0.58, 1.02, 1.46)):
        for column in range(4):
            if (row * 3 + column) % 7 != 4:
                x, height = (column - 1.5) * 0.42, 0.22 + (row + column) % 2 * 0.1
                slab(GOODS[(column + row * 2) % 5], (x, y, 0.05), (0.3, height, 0.28))
                disc(PLUM, (x, y + height / 2, 0.195), 0.06, 4 + row % 2 * 2, (0, 0, 45))


@model()
def display_case():
    box(PLUM, (0, 0, 0), (1.7, 0.75, 0.7))
    panel(BRASS, (0, 0.6, 0.355), (1.6, 0.05))
    panel(glow("#ffe0ea"), (0, 0.755, 0), (1.56, 0.56), UP)
    for x, colour in ((-0.5, CYAN_LIGHT), (0, RED_LIGHT), (0.5, GREEN_LIGHT)):
        cylinder(PLUM, (x, 0.75, 0), 0.12, 0.07, sides=6)
        lathe(colour, (x, 0.82, 0), [(0, 0), (0.1, 0.11), (0.06, 0.16), (0, 0.16)], 6)
    with place((0, 0.75, 0)):
        legs(BRASS, (1.6, 0.6), 0.37, 0.035)
        slab(glass(WHITE), (0, 0.005, 0), (1.6, 0.355, 0.6))


@model()
def checkout():
    box(MINT, (0, 0, 0), (1.9, 0.85, 0.75), 0.04)
    panel(PLUM, (0, 0.45, 0.38), (1.8, 0.16))
    box(CREAM, (0, 0.85, 0), (1.96, 0.06, 0.82), 0.02)
    panel(CHARCOAL, (-0.35, 0.915, 0), (1.1, 0.52), UP)
    box(PLUM, (0.6, 0.91, 0), (0.42, 0.2, 0.4), taper=(0.9, 0.6))
    slab(CHARCOAL, (0.6, 1.1, 0), (0.32, 0.22, 0.05), (-12, 0, 0))
    panel(SCREEN, (0.6, 1.215, 0.008), (0.26, 0.15), (-12, 0, 0))
    cylinder(STEEL, (0.88, 0.9, -0.3), 0.02, 1, sides=5)
    box(PINK_LIGHT, (0.82, 1.85, -0.3), (0.28, 0.28, 0.1))
    text(PLUM, (0.82, 1.99, -0.245), "3", 0.18)
    slab(ROSE, (-0.5, 0.91, 0), (0.3, 0.32, 0.18), 20)
    slab(PEACH, (-0.1, 0.91, 0.05), (0.2, 0.14, 0.24), -15)


@model()
def shopping_cart():
    lathe([SLATE, STEEL, ROSE, ROSE, SLATE, CHARCOAL], (0, 0.45, 0),
          [(0, 0), (0.3, 0), (0.37, 0.38), (0.38, 0.45), (0.35, 0.45), (0.29, 0.03), (0, 0.03)], 4,
          scale=(1, 1, 1.5))
    for side in SIDES:
        grid([CHARCOAL], (side * 0.243, 0.65, 0), (0.62, 0.3), 5, 2, turn=(7.4, side * 90, 0))
        tube(STEEL, [(side * 0.2, 0.12, 0.38), (side * 0.23, 0.12, -0.36),
                     (side * 0.2, 0.48, -0.25), (side * 0.24, 1.02, -0.5)],
             0.022,
             sides=4)
        for z in (-0.32, 0.34):
            cylinder(INK, (side * 0.22 - 0.025, 0.06, z), 0.065, 0.05, sides=6, turn=RIGHT)
    grid([CHARCOAL], (0, 0.65, 0.362), (0.4, 0.3), 3, 2, turn=(11, 0, 0))
    tube(ROSE, [(-0.27, 1.02, -0.5), (0.27, 1.02, -0.5)], 0.032)
    slab(MINT, (0, 0.6, 0.05), (0.3, 0.4, 0.2), (14, 20, 0))


@model()
def cafe_table():
    lathe([CHARCOAL, CHARCOAL, CREAM, ROSE, CREAM], (0, 0, 0),
          [(0.26, 0), (0.04, 0.08), (0.04, 0.7), (0.45, 0.72), (0.45, 0.77), (0, 0.77)], 10)
    cylinder(MINT, (0.1, 0.77, 0.1), 0.04, 0.16, 0.055, 6)
    for _ in around(2, start=90):
        with place((0, 0, -0.7)):
            legs(CHARCOAL, (0.26, 0.26), 0.42, 0.035)
            cylinder(ROSE, (0, 0.42, 0), 0.22, 0.07)
            tube(BRASS, [(-0.15, 0.45, -0.14), (-0.17, 0.8, -0.2), (0, 0.92, -0.22),
                         (0.17, 0.8, -0.2), (0.15, 0.45, -0.14)],
                 0.022,
                 sides=4,
                 capped=False)


@model()
def planter():
    box(CREAM, (0, 0, 0), (1.9, 0.55, 0.8), 0.05)
    box(PLUM, (0, 0.5, 0), (1.96, 0.1, 0.86))
    panel(WALNUT, (0, 0.605, 0), (1.76, 0.66), UP)
    for x in (-0.55, 0, 0.55):
        foliage((x, 0.58, 0), 4, 0.72 - abs(x) * 0.25, 0.3, 52, start=x * 90)
        tube([MOSS, ROSE, ROSE], [(x, y - abs(x) * 0.2, 0) for y in (0.7, 1.05, 1.13, 1.25)],
             [0.015, 0.015, 0.08, 0.03], capped=False)


@model(solid=(0.85, 2.6, 0.85))
def potted_palm():
    box(PLUM, (0, 0, 0), (0.7, 0.55, 0.7), 0.04, taper=(1.2, 1.2))
    panel(WALNUT, (0, 0.555, 0), (0.66, 0.66), UP)
    palm((0, 0.5, 0), 1.85)


@model()
def round_seat():
    lathe([BRASS, PLUM, ROSE, ROSE, ROSE, CREAM, BRASS, WALNUT], (0, 0, 0),
          [(0.8, 0), (0.82, 0.08), (0.88, 0.28), (0.9, 0.4), (0.8, 0.48), (0.42, 0.46), (0.46, 0.9),
           (0.38, 0.93), (0, 0.88)], 12)
    foliage((0, 0.88, 0), 7, 0.85, 0.34, 48)


@model()
def gumball_machine():
    lathe([CHARCOAL, CHARCOAL, RED, RED, STEEL], (0, 0, 0),
          [(0.26, 0), (0.05, 0.1), (0.05, 0.62), (0.2, 0.64), (0.16, 0.95), (0.1, 1)])
    panel(STEEL, (0, 0.8, 0.172), (0.11, 0.2), (-7, 0, 0))
    for index in around(7):
        ball(GOODS[index % 5], (0, 1.1 + index % 2 * 0.09, 0.13), 0.075, 5, 3)
    ball(glass("#cfeeff"), (0, 1.2, 0), 0.26, 10, 5)
    lathe(RED, (0, 1.41, 0), [(0.15, 0), (0.1, 0.07), (0, 0.11)])


@model()
def snack_machine():
    vending_machine(ROSE, [BRASS, PLUM, RED, LEAF, BLUE], "SWEETS")


@model()
def gift_pile():
    gift(ROSE, (-0.12, 0, -0.08), 0.62, 6)
    gift(MINT, (0.3, 0, 0.28), 0.3, -15)
    gift(PLUM, (-0.12, 0.53, -0.08), 0.42, 35)


@model()
def directory():
    box(PLUM, (0, 0, 0), (0.95, 2.05, 0.24), 0.05)
    for _ in around(2):
        text(PINK_LIGHT, (0, 1.82, 0.125), "MAP", 0.2)
        panel(glow("#f5e3d0"), (0, 1.1, 0.125), (0.76, 1.05))
        grid([ROSE, MINT, PLUM, BRASS, MINT], (0, 1.1, 0.13), (0.72, 1), 3, 4, 0.74)
        disc(RED_LIGHT, (0.12, 0.85, 0.135), 0.05)


@model(solid=(1.9, 2.4, 0.9))
def ice_cream_cart():
    box(MINT, (0, 0.28, 0), (1.5, 0.68, 0.75), 0.05)
    box(CREAM, (0, 0.95, 0), (1.6, 0.06, 0.85), 0.02)
    text(PLUM, (0.3, 0.68, 0.38), "ICES", 0.2)
    for side in SIDES:
        cylinder(ROSE, (-0.4, 0.33, side * 0.41 - 0.03), 0.34, 0.06, sides=10, turn=FORWARD)
        disc(CREAM, (-0.4, 0.33, side * 0.445), 0.2, 10, 90 - side * 90)
        slab(BRASS, (0.6, 0, side * 0.28), (0.06, 0.3, 0.06))
    cylinder(BRASS, (0, 1, 0), 0.025, 1.3, sides=5)
    parasol([ROSE, WHITE], (0, 2.1, 0), 0.95)
    cylinder(KRAFT, (0.5, 1, 0.1), 0.03, 0.3, 0.12, 6)
    ball(ROSE, (0.5, 1.37, 0.1), 0.14, 6)


@model("wall")
def shop_window():
    box(PLUM, (0, 0, 0.04), (2.9, 2.9, 0.08))
    panel(glow("#e3a9a0"), (0, 1.25, 0.085), (2.5, 1.5))
    for x, colour in ((-0.8, PLUM), (0, TEAL), (0.8, RED)):
        shirt(colour, (x, 1.7, 0.1), depth=0.02)
        panel(CHARCOAL, (x, 0.8, 0.09), (0.04, 0.6))
        disc(CHARCOAL, (x, 1.82, 0.09), 0.1)
    slab(BRASS, (0, 0.44, 0.08), (2.6, 0.06, 0.12))
    awning((MINT, WHITE), (0, 2.45, 0.08), (2.8, 0.2, 0.5), 7)
    text(WARM_LIGHT, (0, 2.67, 0.085), "FASHION", 0.26)


@model("wall")
def shutter():
    box(SLATE, (0, 0, 0.03), (2.9, 2.5, 0.06), 0.02)
    slats(STEEL, (0, 1.22, 0.065), (2.66, 2.36), 12)
    box(MINT, (0, 2.4, 0.1), (2.94, 0.5, 0.2))
    text(PLUM, (0, 2.65, 0.205), "TOYS", 0.32)
    with place((0.2, 1.4, 0.075), (0, 0, -7)):
        panel(RED, (0, 0, 0), (1, 0.34))
        text(WHITE, (0, 0, 0.005), "CLOSED", 0.2)


@model("wall")
def sale_sign():
    prism(PLUM, (0, 2, 0.025), star(0.72, 10, 0.8), 0.05)
    ring(WARM_LIGHT, (0, 2, 0.055), 0.5, 0.54, 16)
    text(PINK_LIGHT, (0, 2, 0.055), "SALE", 0.3, (0, 0, 10))


@model("wall")
def wall_lamp():
    cylinder(BRASS, (0, 2, 0), 0.11, 0.04, turn=FORWARD)
    tube(BRASS, [(0, 2, 0), (0, 1.96, 0.16), (0, 2.1, 0.2)], 0.022)
    ball(WARM_LIGHT, (0, 2.23, 0.2), 0.16, rings=5)


@model("ceiling")
def ceiling_lamp():
    cylinder(BRASS, (0, CEILING - 0.05, 0), 0.12, 0.05, 0.2)
    for index in around(3):
        y = 2.45 + index * 0.12
        tube(BRASS, [(0, CEILING, 0.05), (0, y + 0.22, 0.26), (0, y, 0.28)],
             0.014,
             sides=4,
             capped=False)
        ball(WARM_LIGHT, (0, y, 0.28), 0.15)


@model("ceiling", serves="repeats every 3 m")
def bunting():
    def height(x):
        return 2.7 + 0.3 * (x / 1.5) ** 2

    tube(CREAM, [(x / 2, height(x / 2), 0) for x in range(-3, 4)], 0.012, sides=3)
    for index in range(7):
        x = (index - 3) * 0.4
        prism(GOODS[index % 3], (x, height(x), 0), [(-0.15, 0), (0, -0.34), (0.15, 0)], 0.01,
              (0, 0, x * 15))


@model(solid=(3.4, 3, 3.4), serves="landmark, 3.9 m across")
def fountain():
    lathe([PLUM, CREAM, CREAM, BRASS, CREAM, MINT, WATER], (0, 0, 0), [(1.9, 0), (1.88, 0.12),
                                                                       (1.86, 0.42), (1.96, 0.46),
                                                                       (1.96, 0.56), (1.68, 0.56),
                                                                       (1.66, 0.38), (0, 0.38)], 16)
    for y, radius in ((0.38, 1), (1.25, 0.55)):
        lathe([CREAM, ROSE, CREAM, BRASS, CREAM, WATER], (0, y, 0), [(radius * 0.45, 0),
                                                                     (radius * 0.22, 0.2),
                                                                     (radius * 0.22, 0.55),
                                                                     (radius * 0.95, 0.8),
                                                                     (radius, 0.92),
                                                                     (radius * 0.88, 0.88),
                                                                     (0, 0.88)], 12)
        for _ in around(6, start=y * 35):
            tube(glass("#aef0ff"), [(0, y + 0.92, radius * 0.9), (0, y + 0.9, radius + 0.14),
                                    (0, y + 0.55, radius + 0.28), (0, y, radius + 0.32)],
                 0.04,
                 0.06,
                 4,
                 capped=False)
    cylinder(BRASS, (0, 2.12, 0), 0.12, 0.25, 0.04, 6)
    prism(WARM_LIGHT, (0, 2.55, 0), star(0.3), 0.1)
    for index in around(7):
        disc(BRASS, (0, 0.386, 1.1 + index % 3 * 0.2), 0.05, 6, UP)


def pony(colour):
    """Faces along +x, with its saddle over the origin."""
    prism(colour, (0, 0, 0), [(-0.36, -0.12), (-0.52, -0.42), (-0.42, -0.46), (-0.2, -0.2),
                              (0.18, -0.2), (0.4, -0.42), (0.48, -0.36), (0.34, -0.1), (0.4, 0.2),
                              (0.56, 0.12), (0.62, 0.24), (0.4, 0.44), (0.36, 0.54), (0.27, 0.4),
                              (0.14, 0.1), (-0.32, 0.1)], 0.2)
    slab(ROSE, (-0.06, -0.08, 0), (0.26, 0.21, 0.23))
    prism(BRASS, (-0.33, 0.08, 0), [(0, 0), (-0.2, 0.02), (-0.26, -0.3)], 0.08)
    for side in SIDES:
        disc(RED_LIGHT, (0.42, 0.31, side * 0.105), 0.03, 5, 90 - side * 90)


@model(solid=(3.4, 3, 3.4), serves="landmark, 3.9 m across")
def carousel():
    lathe([PLUM, BRASS, CREAM], (0, 0, 0), [(1.85, 0), (1.85, 0.2), (1.75, 0.25), (0, 0.25)], 12)
    lathe([MINT, WARM_LIGHT], (0, 0.25, 0), [(0.42, 0), (0.42, 2.1)], 12, striped=True)
    lathe([ROSE, WHITE], (0, 2.15, 0), [(0, 0.2), (1.95, 0), (1.95, 0.24), (0.8, 0.5), (0, 0.84)],
          12,
          striped=True)
    for _ in around(12):
        disc(WARM_LIGHT, (0, 2.27, 1.89), 0.07, 6)
    for index in around(5):
        cylinder(BRASS, (0, 0.25, 1.3), 0.028, 2, sides=5)
        with place((0, 0.9 + index % 2 * 0.25, 1.3)):
            pony((WHITE, PEACH, MINT)[index % 3])
