"""The water park: aqua, coral and sunshine on white tile."""

from math import cos, radians, sin

from kit import *
from palette import *
from shapes import *


def swim_ring(colour, at, turn=0):
    torus([colour, colour, WHITE], at, 0.32, 0.125, 12, 6, turn)


def ladder(at, height, lean=0):
    with place(at, (-lean, 0, 0)):
        for side in SIDES:
            tube(WHITE, [(side * 0.24, 0, 0), (side * 0.24, height, 0)], 0.03, sides=4)
        for rung in range(1, int(height / 0.3)):
            tube(STEEL, [(-0.24, rung * 0.3, 0), (0.24, rung * 0.3, 0)],
                 0.024,
                 sides=4,
                 capped=False)


def fish(colour, at, length, facing=1):
    with place(at, scale=(length * facing, length, 1)):
        polygon(colour, (0, 0, 0), [(0.5, 0), (0.3, 0.2), (0, 0.24), (-0.3, 0.05), (-0.5, 0.22),
                                    (-0.5, -0.22), (-0.3, -0.05), (0, -0.22), (0.3, -0.18)])
        panel(WHITE, (0.05, 0, 0.005), (0.08, 0.42))
        disc(INK, (0.3, 0.04, 0.005), 0.04, 5)


@model()
def lounger():
    with place((0, 0, 0.25)):
        legs(WHITE, (0.6, 1.1), 0.28)
    box(WHITE, (0, 0.26, 0.3), (0.72, 0.08, 1.3))
    with place((0, 0.3, -0.33), (-50, 0, 0)):
        box(WHITE, (0, 0, 0), (0.72, 0.8, 0.08))
        grid([CORAL, SUN], (0, 0.4, 0.045), (0.62, 0.78), 5, 1, 0.92)
        box(AQUA, (0, 0.52, 0.08), (0.44, 0.2, 0.1), 0.04)
    grid([CORAL, SUN], (0, 0.345, 0.3), (0.62, 1.3), 5, 1, 0.92, UP)
    slab(WHITE, (0, 0, -0.66), (0.5, 0.56, 0.04))


@model(solid=(0.9, 2.4, 0.9))
def parasol_table():
    lathe([LAGOON, WHITE, WHITE, AQUA, WHITE], (0, 0, 0),
          [(0.3, 0), (0.04, 0.12), (0.04, 0.66), (0.46, 0.68), (0.46, 0.73), (0, 0.73)], 10)
    cylinder(WHITE, (0, 0.7, 0), 0.028, 1.65, sides=5)
    parasol([CORAL, WHITE], (0, 2.1, 0), 1, 10)
    cylinder(SUN, (0.22, 0.73, 0.15), 0.04, 0.16, 0.06, 6)


@model()
def lifeguard_chair():
    for x in SIDES:
        for z in SIDES:
            tube(WHITE, [(x * 0.42, 0, z * 0.42), (x * 0.28, 1.5, z * 0.24)], 0.05, sides=4)
        slab(WHITE, (x * 0.34, 1.76, 0), (0.08, 0.05, 0.56))
        slab(WHITE, (x * 0.34, 1.5, 0.22), (0.05, 0.26, 0.05))
    for step in (0.35, 0.7, 1.05):
        slab(AQUA, (0, step, 0.42 - step * 0.12), (0.86 - step * 0.19, 0.05, 0.14))
    box(CORAL, (0, 1.46, 0), (0.72, 0.1, 0.62))
    box(CORAL, (0, 1.54, -0.28), (0.66, 0.66, 0.08))
    polygon(WHITE, (0, 1.92, -0.235), star(0.17))
    torus([CORAL, WHITE], (0.42, 0.95, 0), 0.22, 0.065, 8, 4, (0, 0, 95))


@model()
def lockers():
    box(LAGOON, (0, 0, 0), (1.9, 1.95, 0.5))
    grid([AQUA, AQUA, SUN, AQUA, CORAL], (0, 1.02, 0.255), (1.82, 1.8), 4, 2, 0.92)
    for column in range(4):
        for y in (0.57, 1.47):
            x = (column - 1.5) * 0.455
            slats(NAVY, (x, y + 0.26, 0.26), (0.26, 0.16), 3)
            slab(WHITE, (x + 0.13, y - 0.12, 0.265), (0.04, 0.14, 0.03))


@model()
def changing_hut():
    box(WHITE, (0, 0, 0), (1.6, 2.05, 1.5))
    for _ in around(2, start=90):
        grid([AQUA], (0, 1.02, 0.805), (1.4, 3.6), 4, 1, 0.52)
    for _ in around(2):
        grid([AQUA], (0, 1.02, 0.755), (1.5, 3.6), 4, 1, 0.52)
    prism(WHITE, (0, 2.04, 0), [(-0.8, 0), (0.8, 0), (0, 0.55)], 1.5)
    for side in SIDES:
        box(CORAL, (side * 0.44, 2.26, 0), (1.14, 0.09, 1.8), turn=(0, 0, side * -34))
        ball(SUN, (side * 0.13, 0.05, 0.8), (0.07, 0.06, 0.12), 6, 3)
    panel(INK, (0, 0.95, 0.76), (0.86, 1.9))
    box(CORAL, (0, 0.28, 0.78), (0.8, 1.22, 0.05), 0.02)
    eyes((0, 1.66, 0.765), 0.06)
    disc(LAGOON, (0, 2.25, 0.755), 0.13)


@model()
def ring_stack():
    for level, colour in enumerate((CORAL, SUN, AQUA)):
        swim_ring(colour, (level % 2 * 0.06, 0.122 + level * 0.235, level // 2 * 0.04), level * 50)


@model()
def beach_ball():
    ball([CORAL, WHITE, SUN, WHITE, LAGOON, WHITE], (0, 0.35, 0),
         0.36,
         12,
         7, (25, 0, 20),
         striped=True)


@model()
def flamingo_float():
    torus(ROSE, (0, 0.18, 0), 0.45, 0.19, 12, 6)
    tube(ROSE,
         spline([(0, 0.25, 0.45), (0, 0.6, 0.52), (0, 0.9, 0.38), (0, 1.15, 0.42), (0, 1.2, 0.58)]),
         0.13, 0.09, 6)
    ball(ROSE, (0, 1.19, 0.6), 0.13, 6)
    tube([WHITE, INK], [(0, 1.19, 0.68), (0, 1.12, 0.82), (0, 0.97, 0.85)], 0.075, 0.015)
    cylinder(ROSE, (0, 0.24, -0.48), 0.16, 0.4, 0, 5, (-40, 0, 0))
    for side in SIDES:
        disc(INK, (side * 0.118, 1.23, 0.62), 0.025, 5, side * 85)
        ball(HAUNT_PALE, (side * 0.55, 0.34, -0.05), (0.08, 0.16, 0.32), 6, 3, (20, 0, 0))


@model(solid=(0.9, 2.6, 0.9))
def palm_tree():
    lathe([WHITE, AQUA, "#f0d9a0"], (0, 0, 0), [(0.46, 0), (0.48, 0.28), (0.4, 0.3), (0, 0.36)])
    palm((0, 0.3, 0), 2.1, 0.25)


@model()
def shower():
    box(WHITE, (0, 0, 0), (0.9, 0.08, 0.9))
    disc(SLATE, (0, 0.085, 0.05), 0.09, turn=UP)
    box(WHITE, (0, 0, -0.39), (0.9, 2.3, 0.12))
    grid([AQUA, AQUA, LAGOON], (0, 1.2, -0.325), (0.82, 2.1), 3, 7, 0.9)
    tube(STEEL, [(0, 1, -0.29), (0, 2.1, -0.29), (0, 2.22, -0.15), (0, 2.15, 0.05)], 0.028)
    cylinder(STEEL, (0, 2.05, 0.06), 0.16, 0.1, 0.04)
    for x, colour in ((-0.13, RED), (0.13, BLUE)):
        cylinder(colour, (x, 1.05, -0.33), 0.055, 0.08, sides=6, turn=FORWARD)


@model()
def towel_shelf():
    carcass(WHITE, LAGOON, (1.4, 1.3, 0.5), (0.68,))
    for row, y in enumerate((0.12, 0.68)):
        for column in range(3):
            for level in range(1 + (column + row * 2) % 3):
                slab((CORAL, SUN, AQUA)[(column + level + row) % 3],
                     ((column - 1) * 0.41, y + level * 0.13, 0.03), (0.35, 0.12, 0.36),
                     level * 6 - 5)
    for x, colour in ((-0.3, SUN), (-0.08, CORAL)):
        cylinder(colour, (x, 1.39, -0.2), 0.1, 0.42, turn=FORWARD)


@model()
def pump():
    box(SLATE, (0, 0, 0), (1.8, 0.12, 0.9))
    lathe([LAGOON, LAGOON, WHITE, LAGOON, LAGOON, LAGOON],
          (-0.42, 0.12, 0), [(0.28, 0), (0.42, 0.2), (0.42, 0.7), (0.42, 0.82), (0.42, 1.25),
                             (0.28, 1.45), (0, 1.5)], 12)
    gauge((-0.42, 1.17, 0.45))
    cylinder(CORAL, (0.2, 0.4, 0), 0.27, 0.6, turn=RIGHT)
    tube(STEEL, [(-0.2, 1.3, 0), (0.35, 1.3, 0), (0.5, 1.15, 0), (0.5, 0.55, 0)],
         0.09,
         sides=6,
         capped=False)
    valve_wheel(SUN, (0.5, 1, 0.2), 0.15)


@model()
def surf_rack():
    box(WOOD, (0, 0, 0), (1.8, 0.25, 0.5))
    for index, colour in enumerate((CORAL, SUN, AQUA)):
        with place(((index - 1) * 0.56, 1.05, 0), (-5, 0, 4 - index * 4)):
            ball(colour, (0, 0, 0), (0.29, 1.02, 0.06), 8, 6)
            tube(WHITE, [(0, -0.8, 0.02), (0, -0.45, 0.04), (0, 0, 0.047), (0, 0.45, 0.04),
                         (0, 0.8, 0.02)],
                 0.03,
                 sides=4)


@model()
def juice_bar():
    box(AQUA, (0, 0, 0), (1.8, 1, 0.75))
    grid([WHITE], (0, 0.5, 0.38), (1.7, 1.7), 5, 1, 0.5)
    box(WOOD, (0, 1, 0.03), (1.95, 0.07, 0.9), 0.02)
    for side in SIDES:
        cylinder(KRAFT, (side * 0.86, 1, -0.3), 0.045, 1.35, sides=5)
    awning((SUN, WHITE), (0, 2.4, -0.4), (1.95, 0.22, 0.88), 5)
    slab(LAGOON, (0, 1.72, -0.3), (1.7, 0.34, 0.04))
    text(YELLOW_LIGHT, (0, 1.89, -0.275), "JUICE", 0.22)
    for x, colour in ((-0.55, CORAL), (-0.25, SLIME), (0.5, SUN)):
        lathe([glow(colour), WHITE], (x, 1.07, 0), [(0.1, 0), (0.13, 0.3), (0, 0.36)], 6)


@model(solid=(0.5, 2.5, 0.5))
def mushroom_shower():
    lathe([LAGOON, WHITE, WHITE, SUN, CORAL, CORAL, CORAL], (0, 0, 0), [(0.36, 0), (0.2, 0.12),
                                                                        (0.14, 1.2), (0.2, 2.15),
                                                                        (0.95, 2.05), (0.85, 2.35),
                                                                        (0.5, 2.58), (0, 2.66)], 12)
    for index in around(6):
        disc(WHITE, (0, 2.475, 0.66), 0.13, 6, (-56, 0, 0))
        tube(glass("#aef0ff"), [(0, 2.05, 0.9), (0, 1.5 - index % 2 * 0.3, 0.92)], 0.035, 0.005, 4)


@model(serves="stands at the edge of water, which lies in front of it")
def diving_board():
    box(LAGOON, (0, 0, -0.55), (0.6, 0.45, 0.7), taper=(0.85, 0.7))
    box(WHITE, (0, 0.45, 0), (0.52, 0.07, 1.9), 0.025)
    panel(CORAL, (0, 0.525, 0.1), (0.36, 1.5), UP)
    for side in SIDES:
        tube(STEEL, [(side * 0.34, 0, -0.9), (side * 0.34, 1, -0.85), (side * 0.34, 1.1, -0.55),
                     (side * 0.34, 0.9, -0.25), (side * 0.34, 0, -0.2)], 0.028)


@model("wall")
def porthole():
    lathe(BRASS, (0, 1.6, 0), [(0.62, 0), (0.59, 0.08), (0.5, 0.08), (0.48, 0.02)], 16, FORWARD)
    disc(glow("#1c7fa8"), (0, 1.6, 0.025), 0.49, 16)
    fish(glow(CORAL), (-0.1, 1.72, 0.03), 0.36)
    fish(glow(SUN), (0.17, 1.42, 0.03), 0.26, -1)
    for x, y, size in ((0.18, 1.82, 0.03), (0.23, 1.92, 0.02)):
        disc(COLD_LIGHT, (x, y, 0.03), size, 6)


@model("wall", serves="repeats every 3 m")
def wave_mural():
    for colour, y, z in ((AQUA, 1.75, 0.01), (LAGOON, 1.4, 0.02)):
        crest = [(1.5 - step / 8, y + 0.12 * sin(radians(step * 45 + y * 400)))
                 for step in range(25)]
        polygon(colour, (0, 0, z), [(-1.5, 0.9), (1.5, 0.9), *crest])
    fish(CORAL, (-0.7, 1.12, 0.03), 0.5)
    fish(SUN, (0.6, 1.55, 0.03), 0.42, -1)


@model("wall")
def no_running_sign():
    box(WHITE, (0, 1.45, 0.02), (1.1, 0.7, 0.04), 0.015)
    panel(CORAL, (0, 1.95, 0.045), (1, 0.3))
    text(WHITE, (0, 1.95, 0.05), "NO", 0.22)
    text(NAVY, (0, 1.63, 0.045), "RUNNING", 0.18)


@model("wall")
def wall_lamp():
    lathe([WHITE, WHITE, CYAN_LIGHT, COLD_LIGHT], (0, 2.2, 0),
          [(0.2, 0), (0.19, 0.06), (0.15, 0.06), (0.1, 0.13), (0, 0.15)], 12, FORWARD, (1.4, 1, 1))
    for x in (-0.08, 0.08):
        tube(WHITE, [(x, 2.04, 0.06), (x, 2.12, 0.15), (x, 2.28, 0.15), (x, 2.36, 0.06)],
             0.012,
             sides=3)


@model("ceiling")
def ceiling_lamp():
    lathe([COLD_LIGHT, COLD_LIGHT, WHITE, AQUA], (0, CEILING, 0),
          [(0, -0.24), (0.24, -0.2), (0.38, -0.1), (0.46, -0.1), (0.48, 0)], 12)


@model(solid=(3.4, 3, 3.4), serves="landmark, 3.9 m across")
def slide_tower():
    cylinder(LAGOON, (0, 0, 0), 1.95, 0.18, sides=16)
    disc(WATER, (0, 0.185, 0), 1.78, 16, UP)
    lathe([WHITE, AQUA], (0, 0.18, 0), [(0.5, 0), (0.5, 1.75)], striped=True)
    cylinder(SUN, (0, 1.9, 0), 0.85, 0.1)
    for _ in around(4, start=45):
        cylinder(WHITE, (0, 2, 0.7), 0.04, 0.65, sides=5)
    lathe([CORAL, WHITE], (0, 2.6, 0), [(0, 0.05), (1.05, 0), (0, 0.39)], striped=True)
    ball(WARM_LIGHT, (0, 2.55, 0), 0.12, 6)
    turns = [(radians(135 - step * 26), 2.3 - step * 0.112) for step in range(17)]
    path = [(0.25, 2.33, -0.45), *((1.25 * sin(angle), y, 1.25 * cos(angle)) for angle, y in turns)]
    tube([CORAL, CORAL, SUN], path, 0.34, sides=8, capped=False)
    for end, neighbour in ((path[0], path[1]), (path[-1], path[-2])):
        tube(INK, [end, neighbour], 0.32, 0.2, sides=8)
    for x, y, z in path[2:13:3]:
        cylinder(WHITE, (x * 1.3, 0.18, z * 1.3), 0.045, y - 0.18, sides=5)
        tube(WHITE, [(x * 1.3, y, z * 1.3), (x, y, z)], 0.045, sides=4)
    with place(turn=200):
        ladder((0, 0.18, 0.85), 1.85, 3)


@model(serves="landmark")
def pirate_ship():
    hull = [(-1.9, 1.45), (-1.75, 0.4), (-1.4, 0), (1, 0), (1.6, 0.45), (1.95, 1.3), (1.1, 1.05),
            (-0.9, 1.05), (-0.95, 1.45)]
    prism(WOOD, (0, 0, 0), hull, 1.5)
    for side in SIDES:
        rail = [(x, y, side * 0.75) for x, y in hull[5:] + hull[:1]]
        tube(CORAL, rail, 0.07, sides=4)
        with place((0, 0, side * 0.755), scale=(1, 1, side)):
            slats(WALNUT, (-0.2, 0.3, 0), (2.5, 0.16), 1)
            panel(WALNUT, (-0.05, 0.92, 0), (3.4, 0.05))
            for x in (-0.7, 0.05, 0.8):
                lathe([BRASS, BRASS, CHARCOAL, CHARCOAL, INK], (x, 0.62, 0),
                      [(0.19, 0), (0.17, 0.04), (0.11, 0.04), (0.12, 0.2), (0.08, 0.2), (0, 0.1)],
                      turn=FORWARD)
            grid([WARM_LIGHT], (-1.42, 1.16, 0), (0.7, 0.3), 2, 1)
    cylinder(WALNUT, (0.1, 1, 0), 0.07, 1.98, sides=6)
    tube(WALNUT, [(1.7, 1.2, 0), (2.05, 1.6, 0)], 0.06, 0.03)
    tube(WALNUT, [(-0.8, 2.72, 0.08), (1, 2.72, 0.08)], 0.04)
    for index in range(5):
        prism((WHITE, CORAL)[index % 2], (0.1 + (index - 2) * 0.33, 1.5, 0.06), [(0, 1.2),
                                                                                 (-0.22, 0.8),
                                                                                 (-0.22, 0.35),
                                                                                 (-0.04, 0),
                                                                                 (-0.19, 0.36),
                                                                                 (-0.19, 0.79)],
              0.33, 90)
    duck((-1.4, 1.42, 0), 1.9, 70)
    tentacle([(1.2, 1, 0.2), (1.25, 1.5, 0.3), (1.1, 1.8, 0.55), (1.25, 1.65, 0.8)], 0.15)
