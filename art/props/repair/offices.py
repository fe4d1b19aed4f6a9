"""Repair items of the offices."""

from kit import *
from palette import *
from shapes import *


@model(serves="ArchiveTentaclesRepairItem")
def haunted_archive():
    box(SLATE, (0, 0, 0), (0.75, 1.6, 0.7))
    drawers(PUTTY, (0, 0.06, 0.35), (0.62, 0.74), 2)
    drawers(PUTTY, (0, 1.18, 0.35), (0.62, 0.37), 1)
    carton((0, 1.6, 0), (0.5, 0.3, 0.45), 12)
    with part("drawer", (0, 0.82, 0.35)):
        slab(SLATE, (0, 0.83, 0.45), (0.58, 0.24, 0.4))
        panel(HAUNT_LIGHT, (0, 1.075, 0.48), (0.52, 0.3), UP)
        box(PUTTY, (0, 0.81, 0.66), (0.62, 0.345, 0.04), 0.012)
        slab(CHARCOAL, (0, 0.99, 0.69), (0.25, 0.03, 0.035))
        for index, (x, reach, top) in enumerate(
            ((-0.17, -1, 1.5), (0.02, 0.4, 1.68), (0.18, 1, 1.42))):
            name = f"tentacle_{index + 1}"
            with part(name, (x, 1.05, 0.5)):
                tentacle([(x, 1, 0.5), (x + reach * 0.04, top - 0.24, 0.5),
                          (x + reach * 0.2, top, 0.56), (x + reach * 0.34, top - 0.05, 0.66),
                          (x + reach * 0.3, top - 0.17, 0.7)], 0.085)
            sway("Idle", name, (8, 14 * reach, 12 - index * 11), 1.6)
            animate("Use", name, scale={0: 1, 0.12: 1.2, 0.35: 0.001})
    marker("focus", (0, 1.2, 0.55))
    animate("Use", "drawer", move={0: (0, 0, 0), 0.3: (0, 0, 0.04), 0.42: (0, 0, -0.31)})


def ghost_arm(at, lean):
    with place(at, lean):
        tube([NAVY, NAVY, WHITE], [(0, 0, -0.02), (0, -0.03, 0.25), (0, 0, 0.42), (0, 0.01, 0.47)],
             0.07, 0.055, 6)
        ball(MINT, (0, 0.04, 0.53), (0.085, 0.04, 0.09), 6, 3, (-25, 0, 0))
        for spread in (-1.5, -0.5, 0.5, 1.5):
            tube(MINT, [(spread * 0.035, 0.05, 0.56), (spread * 0.06, 0.13, 0.66),
                        (spread * 0.07, 0.07, 0.74)], 0.022, 0.012, 4, capped=False)


@model(serves="ArmShelvesRepairItem; local z -2.3 is 0.7 m")
def arm_shelves():
    carcass(WALNUT, INK, (1.4, 1.95, 0.5), (0.65, 1.08, 1.5))
    books([TEAL, MUSTARD, NAVY], (-0.55, 1.5, 0.08), 5)
    books([RED, TEAL], (0.35, 0.65, 0.08), 3)
    carton((-0.25, 0.12, 0), (0.5, 0.35, 0.38))
    eyes((0.32, 1.68, -0.2), 0.07, GREEN_LIGHT)
    with part("rail", (0, 0, -0.2), scale=0.3):
        for index, (x, y, lean) in enumerate(
            ((-0.38, 1.24, -10), (0.36, 1.27, 12), (-0.08, 0.83, 0))):
            name = f"arm_{index + 1}"
            with part(name, (x, y, -0.2)):
                ghost_arm((x, y, -0.2), lean)
            sway("Idle", name, (5 - index * 5, 10 - index * 9, 22), 1.4)
    marker("focus", (0, 1.15, 0.3))


@model(serves="LevelRepairItem")
def lever():
    box(CHARCOAL, (0, 0, 0), (0.85, 0.2, 0.65))
    box(TEAL, (0, 0.2, 0), (0.7, 0.7, 0.5), 0.04)
    hazard_stripes((0, 0.42, 0.255), (0.6, 0.16), 4)
    box(TEAL, (0, 0.85, -0.22), (0.7, 0.8, 0.16), 0.04)
    cylinder(STEEL, (-0.14, 0.88, 0.06), 0.18, 0.28, sides=12, turn=RIGHT)
    for x in (-0.2, 0.2):
        gauge((x, 1.45, -0.11))
    text(CREAM, (0, 0.66, 0.255), "POWER", 0.12)
    with part("handle", (0, 0.9, 0.06)):
        tube(CHARCOAL, [(0, 0.9, 0.06), (0, 1.38, 0.02)], 0.03, sides=6)
        ball(RED, (0, 1.42, 0.02), 0.09)
    with part("lamp", (0, 1.5, -0.22)):
        cylinder(GREEN_LIGHT, (0, 1.5, -0.22), 0.07, 0.14, 0.05)
    marker("focus", (0, 1.2, 0.1))
    animate("Use", "handle", turn={0: 0, 0.25: (85, 0, 0), 0.35: (78, 0, 0)})
    animate("Use", "lamp", move={0: (0, 0, 0), 0.25: (0, 0, 0), 0.35: (0, 0.15, 0)})
