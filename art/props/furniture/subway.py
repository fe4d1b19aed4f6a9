"""The subway, in bottle green and orange, and its arcade, in indigo and neon."""

import re

from kit import *
from palette import *
from shapes import *


def pixel_art(colour, at, rows, pixel):
    """Draws the runs of # in rows of text."""
    with place(at, scale=pixel):
        for y, row in enumerate(rows):
            for run in re.finditer("#+", row):
                x = (run.start() + run.end() - len(row)) / 2
                panel(colour, (x, len(rows) / 2 - y - 0.5, 0), (len(run[0]), 1))


BAT = [".....#.#.....", ".###.###.###.", "#############", "#.#.#####.#.#", "......#......"]
ROCKET = ["..#..", ".###.", ".#.#.", ".###.", "##.##"]


def arcade_cabinet(colour, neon, title, sprite):
    side_view = [(0.38, 0), (0.38, 1.9), (-0.34, 1.9), (-0.34, 1.62), (-0.1, 1.55),
                 (-0.2, 1.08), (-0.46, 0.98), (-0.46, 0.85), (-0.32, 0.78), (-0.32, 0)]
    for side in SIDES:
        prism(colour, (side * 0.38, 0, 0), side_view, 0.05, 90)
        polygon(neon, (side * 0.41, 1, -0.08), bolt(0.9), side * 90)
    slab(CHARCOAL, (0, 0, -0.04), (0.72, 0.88, 0.66))
    slab(CHARCOAL, (0, 0.88, -0.16), (0.72, 0.75, 0.42))
    slab(INK, (0, 1.62, -0.03), (0.72, 0.26, 0.68))
    text(neon, (0, 1.75, 0.315), title, 0.17)
    with place((0, 1.3, 0.11), (-12, 0, 0)):
        panel(glow("#161a52"), (0, 0, 0), (0.72, 0.54))
        pixel_art(neon, (0, 0.05, 0.005), sprite, 0.048)
        grid([YELLOW_LIGHT], (0, -0.17, 0.005), (0.5, 0.08), 5, 1, 0.4)
    with place((0, 0.88, 0.28), (14, 0, 0)):
        slab(colour, (0, 0, 0), (0.72, 0.12, 0.3))
        cylinder(STEEL, (-0.18, 0.12, 0), 0.012, 0.1, sides=4)
        ball(RED, (-0.18, 0.24, 0), 0.04, 6, 3)
        for x, button in ((0.05, SUN), (0.15, RED), (0.25, AQUA)):
            disc(glow(button), (x, 0.126, 0), 0.036, 6, UP)
    grid([RED_LIGHT], (0, 0.55, 0.295), (0.24, 0.16), 2, 1, 0.5)


@model()
def platform_seats():
    slab(CHARCOAL, (0, 0.32, 0), (1.8, 0.08, 0.1))
    for side in SIDES:
        slab(CHARCOAL, (side * 0.6, 0, 0), (0.08, 0.34, 0.48), taper=(1, 0.25))
    for x in (-0.62, 0, 0.62):
        box(ORANGE, (x, 0.4, 0.03), (0.54, 0.08, 0.48), 0.035)
        box(ORANGE, (x, 0.45, -0.2), (0.54, 0.48, 0.07), 0.035, (-10, 0, 0), (0.85, 1))


@model()
def turnstile():
    box(STEEL, (-0.3, 0, 0), (0.32, 0.95, 0.9), 0.05)
    box(BOTTLE, (-0.3, 0.92, 0), (0.36, 0.1, 0.95), 0.035)
    disc(YELLOW_LIGHT, (-0.3, 1.025, 0.25), 0.09, turn=UP)
    for _ in around(2, (-0.3, 0, 0)):
        panel(INK, (0, 0.72, 0.455), (0.2, 0.22))
        text(RED_LIGHT, (0, 0.72, 0.46), "X", 0.15)
    ball(CHARCOAL, (-0.12, 0.78, 0), 0.1, 6)
    for end in ((0.48, 0.82, 0), (0.1, 0.36, 0.34), (0.1, 0.36, -0.34)):
        tube(STEEL, [(-0.1, 0.78, 0), end], 0.028)


@model()
def ticket_machine():
    box(BOTTLE, (0, 0, 0), (0.92, 1.6, 0.55), 0.04)
    box(ORANGE, (0, 1.58, 0.03), (0.96, 0.32, 0.62), 0.04)
    text(WHITE, (0, 1.74, 0.345), "TICKETS", 0.16)
    panel(STEEL, (0, 1.1, 0.28), (0.78, 0.82))
    panel(SCREEN, (-0.12, 1.27, 0.285), (0.44, 0.34))
    slats(NAVY, (-0.12, 1.27, 0.29), (0.34, 0.26), 3)
    grid([CHARCOAL], (0.25, 1.27, 0.285), (0.2, 0.3), 3, 4)
    panel(INK, (0, 0.9, 0.285), (0.4, 0.05))
    slab(SUN, (0, 0.89, 0.28), (0.14, 0.15, 0.01), (125, 0, 0))
    panel(INK, (0, 0.45, 0.28), (0.44, 0.18))


@model()
def station_pillar():
    box(CHARCOAL, (0, 0, 0), (0.76, 0.2, 0.76))
    box(BOTTLE, (0, 0.1, 0), (0.66, 1.2, 0.66), 0.05)
    box(CREAM, (0, 1.2, 0), (0.62, 1.7, 0.62), 0.05)
    slab(ORANGE, (0, 1.27, 0), (0.67, 0.1, 0.67))
    slab(BOTTLE, (0, CEILING - 0.25, 0), (0.64, 0.25, 0.64), taper=(1.35, 1.35))
    for _ in around(4):
        disc(INK, (0, 1.85, 0.315), 0.19, 10)
        text(WHITE, (0, 1.85, 0.32), "9", 0.22)


@model()
def drinks_machine():
    vending_machine(BOTTLE, [RED, ORANGE, BLUE, HAUNT, LEAF], "FIZZ")


@model()
def newsstand():
    carcass(BOTTLE, INK, (1.85, 2.15, 0.8))
    slab(BOTTLE, (0, 0, 0.28), (1.75, 0.95, 0.26))
    grid([WHITE, ORANGE, CREAM, RED, AQUA], (0, 0.52, 0.415), (1.66, 0.74), 6, 2, 0.8)
    slats(SLATE, (0, 0.42, 0.42), (1.56, 0.04), 1)
    grid([CREAM, ROSE, SUN, WHITE, BLUE], (0, 1.42, -0.36), (1.66, 0.8), 6, 2, 0.8)
    for x in (-0.55, 0.4):
        slab(WHITE, (x, 0.95, 0.26), (0.36, 0.12, 0.26), x * 14)
    awning((ORANGE, CREAM), (0, 2.1, 0.4), (1.88, 0.1, 0.18), 5)
    box(CHARCOAL, (0, 2.15, 0.3), (1.3, 0.36, 0.1))
    text(WARM_LIGHT, (0, 2.33, 0.355), "NEWS", 0.24)


@model()
def barrier():
    for _ in around(2):
        slab(CHARCOAL, (0.75, 0, 0), (0.12, 0.08, 0.55))
        slab(WHITE, (0.75, 0.08, 0), (0.07, 1, 0.05))
        for y in (0.5, 0.9):
            hazard_stripes((0, y, 0.045), (1.76, 0.18), 6)
    for y in (0.39, 0.79):
        box(SUN, (0, y, 0), (1.84, 0.22, 0.08), 0.015)
    cylinder(glow(ORANGE), (-0.75, 1.16, -0.04), 0.1, 0.08, turn=FORWARD)


@model()
def traffic_cone():
    box(CHARCOAL, (0, 0, 0), (0.44, 0.05, 0.44), 0.02)
    lathe([ORANGE, WHITE, ORANGE, INK], (0, 0.05, 0),
          [(0.17, 0), (0.115, 0.26), (0.085, 0.42), (0.04, 0.65), (0, 0.64)])


@model()
def luggage():
    box(WALNUT, (-0.1, 0, -0.12), (0.75, 0.3, 0.52), 0.04)
    box(BOTTLE, (-0.1, 0.3, -0.12), (0.6, 0.22, 0.42), 0.04, 12)
    for x in (-0.3, 0.1):
        slab(BRASS, (x, 0, -0.12), (0.05, 0.305, 0.53))
    box(ORANGE, (0.22, 0.03, 0.3), (0.44, 0.64, 0.24), 0.05)
    slats(WALNUT, (0.22, 0.35, 0.425), (0.3, 0.36), 3)
    tube(STEEL, [(0.12, 0, 0.2), (0.12, 1, 0.2), (0.32, 1, 0.2), (0.32, 0, 0.2)], 0.018, sides=4)


@model()
def signal():
    box(CONCRETE, (0, 0, 0), (0.5, 0.3, 0.5), taper=(0.8, 0.8))
    tube([INK, SUN], [(0, y * 0.3, 0) for y in range(1, 7)], 0.055, sides=6)
    box(CHARCOAL, (0, 1.65, 0), (0.36, 0.8, 0.24), 0.05)
    for y, colour in ((2.27, RED_LIGHT), (2.05, "#5a4a1c"), (1.83, "#1c4a30")):
        lathe([INK, INK, colour], (0, y, 0.12), [(0.1, 0), (0.1, 0.07), (0.085, 0.02), (0, 0.03)],
              turn=FORWARD)


@model()
def arcade_bats():
    arcade_cabinet(INDIGO, PINK_LIGHT, "BATS", BAT)


@model()
def arcade_rocket():
    arcade_cabinet(RED, CYAN_LIGHT, "ORBIT", ROCKET)


@model()
def claw_machine():
    box(ROSE, (0, 0, 0), (0.92, 0.85, 0.9), 0.04)
    panel(INK, (-0.2, 0.35, 0.455), (0.3, 0.3))
    polygon(YELLOW_LIGHT, (0.2, 0.45, 0.455), star(0.15))
    box(ROSE, (0, 1.75, 0), (0.94, 0.3, 0.92), 0.04)
    text(YELLOW_LIGHT, (0, 1.9, 0.465), "GRAB", 0.18)
    panel(glow("#6b4fc9"), (0, 1.3, -0.39), (0.8, 0.9))
    slab(ROSE, (0, 0.85, -0.42), (0.8, 0.9, 0.03))
    for index in around(4, start=45):
        tube(CYAN_LIGHT, [(0, 0.85, 0.57), (0, 1.75, 0.57)], 0.028, sides=4, capped=False)
        ball((SUN, MINT, ORANGE, WHITE)[index], (0.06, 0.97, 0.22), 0.15, 6)
    tube(STEEL, [(0, 1.75, 0), (0, 1.5, 0)], 0.015, sides=4)
    for _ in around(3):
        tube(STEEL, [(0, 1.52, 0), (0, 1.42, 0.12), (0, 1.28, 0.06)], 0.016, sides=3)
    slab(glass("#cfeeff"), (0, 0.84, 0), (0.82, 0.92, 0.82))


@model()
def pinball():
    legs(STEEL, (0.6, 1.1), 0.72)
    with place((0, 0.66, 0), (7, 0, 0)):
        box(INDIGO, (0, 0, 0), (0.72, 0.3, 1.3))
        panel(glow("#35257a"), (0, 0.305, 0), (0.6, 1.18), UP)
        for x, z, colour in ((-0.14, -0.3, PINK_LIGHT), (0.15, -0.2, CYAN_LIGHT), (0, 0.05,
                                                                                   YELLOW_LIGHT)):
            cylinder(colour, (x, 0.3, z), 0.07, 0.06, sides=6)
        for side in SIDES:
            slab(WHITE, (side * 0.12, 0.3, 0.44), (0.17, 0.03, 0.04), side * 25)
            panel(PINK_LIGHT, (side * 0.365, 0.15, 0), (1.1, 0.05), side * 90)
    box(INDIGO, (0, 1, -0.58), (0.74, 0.78, 0.2))
    panel(glow("#c23c8a"), (0, 1.42, -0.475), (0.62, 0.58))
    pixel_art(INK, (0, 1.52, -0.47), BAT, 0.044)
    text(YELLOW_LIGHT, (0, 1.24, -0.47), "1300", 0.12)


@model()
def air_hockey():
    for side in SIDES:
        box(CHARCOAL, (side * 0.6, 0, 0), (0.2, 0.62, 0.8), taper=(1.4, 1))
    box(INDIGO, (0, 0.6, 0), (1.92, 0.22, 0.98), 0.05)
    panel(glow("#8fc4dc"), (0, 0.825, 0), (1.7, 0.78), UP)
    panel(RED, (0, 0.83, 0), (0.03, 0.78), UP)
    for index in around(2):
        neon = (PINK_LIGHT, CYAN_LIGHT)[index]
        slab(neon, (0, 0.82, 0.41), (1.74, 0.035, 0.04))
        slab(neon, (0.87, 0.82, 0), (0.04, 0.035, 0.86))
        lathe((RED, BLUE)[index], (0.6, 0.825, 0.12), [(0.08, 0), (0.07, 0.03), (0.03, 0.04),
                                                       (0, 0.11)])
    cylinder(INK, (0.2, 0.825, -0.1), 0.05, 0.02, sides=6)


@model("wall")
def line_map():
    box(CHARCOAL, (0, 1.15, 0.025), (1.8, 1.1, 0.05), 0.02)
    panel(glow("#d9d2bd"), (0, 1.7, 0.055), (1.66, 0.96))
    lines = ((ORANGE, [(-0.7, 0.3), (-0.25, 0.3), (0.2, -0.15), (0.7, -0.15)]),
             (BOTTLE, [(-0.7, -0.3), (-0.3, -0.3), (0.3, 0.3), (0.7, 0.3)]),
             (RED, [(-0.65, 0), (0.02, 0.02), (0.4, 0.05), (0.45, -0.36)]))
    for index, (colour, stops) in enumerate(lines):
        with place((0, 1.7, 0.06 + index * 0.003), scale=(1, 1, 0.1)):
            tube(colour, [(x, y, 0) for x, y in stops], 0.032, sides=4, capped=False)
        for x, y in stops:
            disc(INK, (x, 1.7 + y, 0.075), 0.042, 6)


@model("wall")
def station_name():
    box(BOTTLE, (0, 1.75, 0.02), (2.5, 0.6, 0.04), 0.015)
    grid([ORANGE, CREAM], (0, 2.28, 0.045), (2.4, 0.07), 16, 1, 0.85)
    grid([CREAM, ORANGE], (0, 1.82, 0.045), (2.4, 0.07), 16, 1, 0.85)
    text(WHITE, (0, 2.05, 0.045), "LAST STOP", 0.28)


@model("wall")
def arcade_sign():
    box(INK, (0, 1.95, 0.03), (2.3, 0.7, 0.06), 0.025)
    text(PINK_LIGHT, (0, 2.3, 0.065), "ARCADE", 0.38)
    corners = [(-1.08, 2.02), (1.08, 2.02), (1.08, 2.58), (-1.08, 2.58)]
    for start, end in zip(corners, corners[1:] + corners[:1]):
        tube(CYAN_LIGHT, [(*start, 0.07), (*end, 0.07)], 0.022, sides=4)


@model("wall")
def payphone():
    box(ORANGE, (0, 0.95, 0.03), (0.62, 0.95, 0.06), 0.02)
    box(STEEL, (0, 1.1, 0.12), (0.4, 0.62, 0.16))
    grid([CHARCOAL], (0.07, 1.33, 0.205), (0.18, 0.24), 3, 4)
    panel(GREEN_LIGHT, (0.07, 1.57, 0.205), (0.16, 0.07))
    tube(CHARCOAL, [(-0.1, 1.14, 0.2), (-0.12, 0.95, 0.24), (-0.1, 0.8, 0.2)], 0.012, sides=3)
    tube(RED, [(-0.1, 0.8, 0.14), (-0.1, 0.78, 0.21), (-0.1, 0.56, 0.21), (-0.1, 0.54, 0.14)], 0.04)


@model("wall")
def wall_lamp():
    box(CHARCOAL, (0, 2.3, 0.04), (1.1, 0.18, 0.08), 0.02)
    cylinder(glow("#e4ffd9"), (-0.48, 2.39, 0.11), 0.05, 0.96, sides=6, turn=RIGHT)


@model("ceiling")
def ceiling_lamp():
    for side in SIDES:
        slab(CHARCOAL, (side * 0.6, 2.8, 0), (0.03, CEILING - 2.8, 0.03))
    box(BOTTLE, (0, 2.72, 0), (1.8, 0.1, 0.32), taper=(1, 0.5))
    slab(glow("#e4ffd9"), (0, 2.67, 0), (1.66, 0.06, 0.16))


@model("ceiling")
def departures():
    hanging_sign(INK, glow(ORANGE), "NO TRAINS", 1.9)


@model(serves="landmark")
def train_car():
    for x in SIDES:
        for offset in (-0.4, 0.4):
            cylinder(INK, (x * 2.3 + offset, 0.28, -1.05), 0.3, 2.1, turn=FORWARD)
    slab(CHARCOAL, (0, 0.2, 0), (7.4, 0.3, 1.9))
    prism(STEEL, (0, 0.45, 0), [(-1.1, 0), (1.1, 0), (1.2, 0.2), (1.2, 1.85), (0.95, 2.2),
                                (0.4, 2.35), (-0.4, 2.35), (-0.95, 2.2), (-1.2, 1.85), (-1.2, 0.2)],
          7.7, 90)
    window = glow("#ffe2a1")
    for _ in around(2):
        panel(BOTTLE, (0, 0.98, 1.205), (7.7, 0.62))
        panel(ORANGE, (0, 1.33, 1.205), (7.7, 0.08))
        for x in (-3.15, -0.55, 0.55, 3.15):
            slab(INK, (x, 1.45, 1.2), (0.98, 0.74, 0.05))
            panel(window, (x, 1.82, 1.23), (0.86, 0.62))
        disc(INK, (0.6, 1.86, 1.235), 0.13)
        polygon(INK, (0.6, 1.51, 1.235), [(-0.26, 0), (0.26, 0), (0.18, 0.2), (-0.18, 0.2)])
        eyes((0.6, 1.87, 1.24), 0.04, RED_LIGHT)
        for x in (-1.85, 1.85):
            slab(ORANGE, (x, 0.55, 1.2), (1.24, 1.72, 0.06))
            panel(INK, (x, 1.41, 1.235), (0.03, 1.72))
            grid([window], (x, 1.78, 1.235), (1.2, 1.05), 2, 1, 0.62)
        with place((3.855, 0, 0), 90):
            panel(BOTTLE, (0, 0.98, 0), (2.4, 0.62))
            panel(ORANGE, (0, 1.33, 0), (2.4, 0.08))
            panel(INK, (0, 1.85, 0), (2, 0.8))
            grid([glow("#33506b")], (0, 1.85, 0.005), (1.96, 0.76), 2, 1, 0.9)
            panel(INK, (0, 2.47, 0), (1, 0.26))
            text(glow(ORANGE), (0, 2.47, 0.005), "DEPOT", 0.17)
            for side in SIDES:
                lathe([STEEL, COLD_LIGHT], (side * 0.75, 0.98, 0), [(0.2, 0), (0.16, 0.06),
                                                                    (0, 0.08)],
                      turn=FORWARD)
            slab(CHARCOAL, (0, 0.4, 0), (1.9, 0.18, 0.2))


@model(serves="landmark")
def prize_wheel():
    box(INDIGO, (0, 0, 0), (2.9, 0.25, 1.4), 0.05)
    panel(CYAN_LIGHT, (0, 0.13, 0.705), (2.7, 0.05))
    box(HAUNT, (0, 0.25, -0.25), (1.3, 1.5, 0.3), 0.04, taper=(0.3, 1))
    with place((0, 1.68, -0.1)):
        lathe([INDIGO, BRASS, BRASS, BRASS], (0, 0, 0),
              [(0, 0), (1.15, 0), (1.15, 0.16), (0.98, 0.16), (0.98, 0.1)], 16, FORWARD)
        ring([PINK_LIGHT, glow(INDIGO), CYAN_LIGHT, glow(INDIGO)], (0, 0, 0.11), 0, 0.99, 16)
        for index in range(16):
            with place(turn=(0, 0, index * 22.5)):
                disc(WARM_LIGHT, (0, 1.045, 0.165), 0.045, 6)
                if index % 2:
                    polygon(YELLOW_LIGHT, (0, 0.75, 0.115), star(0.1))
        ball(WHITE, (0, 0, 0.12), (0.28, 0.28, 0.14), 10)
        disc(INK, (0, 0, 0.265), (0.06, 0.13))
        prism(RED, (0, 1.05, 0.22), [(-0.14, 0.22), (0, -0.2), (0.14, 0.22)], 0.08)
    for side, fur in zip(SIDES, (ROSE, MINT)):
        teddy((side * 1.05, 0.25, 0.3), fur, 1.6, side * -20)
