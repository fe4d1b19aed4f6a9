"""Repair items of the subway's arcade."""

from kit import *
from palette import *
from shapes import *


def booth(colour, depth):
    box(INDIGO, (0, 0, 0), (1.3, 0.82, depth))
    box(colour, (0, 0.8, 0), (1.4, 0.08, depth + 0.06), 0.025)
    box(INDIGO, (0, 0.85, 0.05 - depth / 2), (1.3, 1.35, 0.1))
    for x in (-0.4, 0, 0.4):
        polygon(YELLOW_LIGHT, (x, 0.45, depth / 2 + 0.005), star(0.13))


@model(serves="PhysicsBallRepairItem; pivots are central; bottles 0.11 x 0.34 m, ball 0.18 m")
def bottle_toss():
    booth(RED, 0.9)
    awning((RED, WHITE), (0, 2.25, -0.45), (1.4, 0.2, 0.8), 7)
    ring([PINK_LIGHT, CYAN_LIGHT], (0, 1.42, -0.345), 0.46, 0.52)
    slab(WHITE, (0, 0.88, -0.15), (0.8, 0.16, 0.26))
    for index in range(5):
        at = ((index - 2) * 0.15, 1.04, -0.15 + index % 2 * 0.07)
        with part(f"bottle_{index + 1}", (at[0], at[1] + 0.17, at[2])):
            bottle((LEAF, ORANGE)[index % 2], at, 0.34)
    with part("ball", (0.42, 0.97, 0.28)):
        ball([RED, WHITE], (0.42, 0.97, 0.28), 0.09, striped=True)
    marker("target", (0, 1.25, -0.12))
    marker("focus", (0, 1.2, 0))


@model(serves="ThrowingArcadeItem")
def hoop_toss():
    booth(ORANGE, 1.1)
    box(WHITE, (0, 1.42, -0.43), (0.9, 0.55, 0.05), 0.015)
    panel(RED, (0, 1.62, -0.4), (0.38, 0.28))
    panel(WHITE, (0, 1.62, -0.395), (0.3, 0.2))
    text(CYAN_LIGHT, (0, 2.08, -0.445), "HOOPS", 0.16)
    torus(RED, (0, 1.46, -0.19), 0.2, 0.022, 10, 4)
    for _ in around(6, (0, 0, -0.19)):
        for side in SIDES:
            tube(WHITE, [(0, 1.45, 0.2), (side * 0.1, 1.17, 0.06)], 0.008, sides=3, capped=False)
    for side in SIDES:
        prism(ORANGE, (side * 0.64, 0.88, 0), [(-0.53, 0), (0.45, 0), (0.45, 0.7), (-0.53, 0.1)],
              0.05, 90)
    with part("ball", (0.25, 1.02, 0.3)):
        ball(ORANGE, (0.25, 1.02, 0.3), 0.14, 10, 5)
        for turn in (FORWARD, LEFT):
            lathe(INK, (0.25, 1.02, 0.3), [(0.143, -0.007), (0.143, 0.007)], 10, turn)
    marker("target", (0, 1.32, -0.19))
    marker("focus", (0, 1.25, 0))
