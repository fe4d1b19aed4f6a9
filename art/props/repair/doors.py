"""The ways out. Each fills a doorway 2 m wide and 3 m high; the level lies in front of it."""

from kit import *
from palette import *
from shapes import *


def door_frame(colour):
    for side in SIDES:
        box(colour, (side * 0.89, 0, 0), (0.28, 2.4, 0.36), 0.04)
    slab(colour, (0, 2.36, 0), (2.06, CEILING - 2.36, 0.36))
    slab(STEEL, (0, 0, 0), (1.5, 0.015, 0.36))
    box(CHARCOAL, (0, 2.47, 0.2), (1.15, 0.42, 0.12))
    panel("#12402b", (0, 2.68, 0.265), (1.05, 0.33))
    text(GREEN_LIGHT, (0, 2.68, 0.27), "EXIT", 0.27)


@model("free", serves="DoorRepairItem; the 1.5 m leaf swings away from the front")
def exit_door():
    door_frame(SLATE)
    for side in SIDES:
        panel(GREEN_LIGHT, (side * 0.89, 1.3, 0.185), (0.05, 1.8))
    with part("door", (-0.75, 0, -0.15)):
        box(RED, (0, 0.02, -0.1), (1.5, 2.33, 0.1), 0.02)
        for _ in around(2, (0, 0, -0.1)):
            hazard_stripes((0, 0.24, 0.055), (1.36, 0.26), 5)
            lathe(STEEL, (0, 1.8, 0.05), [(0.3, 0), (0.27, 0.04), (0.22, 0.01)], 12, FORWARD)
            disc(glow("#b8ffd0"), (0, 1.8, 0.062), 0.23, 12)
            slab(STEEL, (0, 1.14, 0.08), (1.26, 0.08, 0.07))
        with part("lock", (0.3, 1.18, 0.05)):
            torus(STEEL, (0.3, 1.1, 0.06), 0.1, 0.028, 8, 4, FORWARD)
            box(BRASS, (0.3, 0.8, 0.05), (0.34, 0.28, 0.12), 0.035)
            disc(INK, (0.3, 0.97, 0.115), 0.04)
            polygon(INK, (0.3, 0.86, 0.115), [(-0.035, 0), (0.035, 0), (0, 0.12)])
    marker("focus", (0, 1.2, 0.1))
    animate("Use", "lock", move={0: (0, 0, 0), 0.1: (0, 0.08, 0.05), 0.4: (0, -0.7, 0.1)},
            scale={0: 1, 0.25: 1, 0.4: 0.001})


@model("free", serves="TrainDoorItem; the leaves slide into the wall")
def train_door():
    door_frame(STEEL)
    for side, name in zip(SIDES, ("left_door", "right_door")):
        panel(BOTTLE, (side * 0.89, 0.6, 0.185), (0.2, 0.5))
        disc(YELLOW_LIGHT, (side * 0.89, 1.3, 0.185), 0.06)
        with part(name, (side * 0.375, 0, 0)):
            box(ORANGE, (side * 0.385, 0.02, 0), (0.73, 2.34, 0.08), 0.02)
            slab(INK, (side * 0.015, 0.02, 0), (0.03, 2.34, 0.09))
            box(INK, (side * 0.385, 1.1, 0), (0.5, 1, 0.1), 0.035)
            for _ in around(2, (side * 0.385, 0, 0)):
                panel(glow("#ffe9b8"), (0, 1.6, 0.055), (0.39, 0.88))
                hazard_stripes((0, 0.2, 0.045), (0.64, 0.2), 3)
                panel(WHITE, (0, 0.85, 0.045), (0.68, 0.1))
        opened = (side * 0.7, 0, 0)
        animate("Use", name, move={0: (0, 0, 0), 0.25: (side * 0.62, 0, 0), 0.35: opened})
        animate("Close", name, move={0: opened, 0.1: (side * 0.62, 0, 0), 0.4: (0, 0, 0)})
    marker("focus", (0, 1.2, 0.1))
