"""Repair items of the mall."""

from kit import *
from palette import *
from shapes import *


@model(serves="AltarRepairItem; `idol` wears the dark material `grime`: swap it for a white one")
def altar():
    box(PLUM, (0, 0, 0), (1.2, 0.15, 0.8))
    box(CREAM, (0, 0.15, 0), (1, 0.6, 0.6))
    box(PLUM, (0, 0.73, 0), (1.2, 0.1, 0.75))
    polygon(ROSE, (0, 0.3, 0.305), [(0, 0), (0.2, 0.12), (0.2, 0.43), (-0.2, 0.43), (-0.2, 0.12)])
    polygon(BRASS, (0, 0.55, 0.31), star(0.11))
    for x, z, height in ((-0.46, 0.2, 0.14), (-0.42, -0.1, 0.26), (0.45, 0.1, 0.2)):
        cylinder(WHITE, (x, 0.83, z), 0.04, height, sides=6)
        ball(WARM_LIGHT, (x, 0.88 + height, z), (0.025, 0.05, 0.025), 4, 3)
    gold, pale, dark = (with_material("grime", colour) for colour in (BRASS, WHITE, INK))
    with part("idol", (0, 0.83, 0)), place((0, 0.83, 0)):  # An owl.
        lathe(gold, (0, 0, 0), [(0.2, 0), (0.17, 0.05), (0.24, 0.25), (0.19, 0.45), (0.22, 0.58),
                                (0.16, 0.7), (0, 0.73)])
        ball(pale, (0, 0.26, 0.14), (0.17, 0.19, 0.12), 8)
        cylinder(dark, (0, 0.52, 0.18), 0.035, 0.09, 0, 4, (115, 0, 0))
        for side in SIDES:
            cylinder(pale, (side * 0.095, 0.58, 0.15), 0.08, 0.06, turn=(90, side * 15, 0))
            disc(dark, (side * 0.11, 0.58, 0.214), 0.04, turn=side * 15)
            cylinder(gold, (side * 0.12, 0.66, 0.02), 0.07, 0.18, 0, 4, (0, 0, side * -25))
            ball(gold, (side * 0.22, 0.27, -0.02), (0.07, 0.2, 0.13), 6)
    marker("focus", (0, 1.2, 0.1))


@model(serves="BottlesRepairItem")
def bottles():
    pedestal(PLUM, CREAM, 0.85, 0.3)
    cylinder(CREAM, (0, 0.85, 0), 0.48, 0.06, sides=12)
    with part("bottles", (0, 0.91, 0)):
        for index in around(5, (0, 0.91, 0), 15):
            bottle((LEAF, HAUNT, CORAL)[index % 3], (0, 0, 0.27), 0.36 + index % 2 * 0.08)
        bottle(glow(SLIME), (0, 0.91, 0), 0.6)
        disc(glow(SLIME), (0.05, 0.916, 0.3), (0.2, 0.12), turn=UP)
    marker("focus", (0, 1.15, 0))


@model(serves="CashRegisterRepairItem; local z -0.7 slides the drawer 0.28 m out")
def cash_register():
    box(ROSE, (0, 0, 0), (1.1, 0.78, 0.65))
    grid([CREAM], (0, 0.4, 0.33), (1, 1), 4, 1, 0.5)
    box(CREAM, (0, 0.78, 0), (1.2, 0.07, 0.75), 0.02)
    box(CHARCOAL, (0, 0.85, 0), (0.66, 0.17, 0.56), 0.02)
    prism(MINT, (0, 1.02, 0), [(-0.27, 0), (0.27, 0), (0.27, 0.28), (0.06, 0.28), (-0.27, 0.05)],
          0.6, 90)
    with place((0, 1.19, 0.11), (-55, 0, 0)):
        grid([WHITE, WHITE, CREAM, WHITE, RED], (0, 0, 0.005), (0.52, 0.34), 5, 3)
    box(MINT, (0, 1.3, -0.16), (0.5, 0.22, 0.14))
    panel(INK, (0, 1.41, -0.085), (0.42, 0.15))
    text(GREEN_LIGHT, (0, 1.41, -0.08), "999", 0.11)
    tube(BRASS, [(0.3, 1.12, -0.05), (0.38, 1.12, -0.05), (0.38, 1.3, 0.05)], 0.018, sides=4)
    ball(RED, (0.38, 1.32, 0.06), 0.04, 6, 3)
    with part("rail", (0, 0.9, 0), 180, 0.4), part("drawer", (0, 0.9, 0)):
        slab(STEEL, (0, 0.88, 0.08), (0.56, 0.09, 0.42))
        slab(MINT, (0, 0.87, 0.295), (0.6, 0.125, 0.025))
        disc(BRASS, (0, 0.93, 0.313), 0.028, 6)
        grid([LEAF, LEAF, BRASS], (0, 0.975, 0.14), (0.54, 0.28), 4, 1, 0.8, UP)
    marker("focus", (0, 1.1, 0.35))


@model(serves="DoorEyesRepairItem")
def peeking_wardrobe():
    carcass(PLUM, glow("#08060e"), (1, 2.05, 0.7))
    prism(PLUM, (0, 2.05, 0.3), [(-0.5, 0), (0.5, 0), (0.2, 0.12), (0, 0.22), (-0.2, 0.12)], 0.08)
    polygon(BRASS, (0, 2.13, 0.345), star(0.07))
    panel(glow("#08060e"), (0, 1.05, 0.2), (0.9, 1.86))
    for x, y, size, colour in ((0.14, 1.42, 0.1, YELLOW_LIGHT), (0.24, 1.08, 0.06, RED_LIGHT),
                               (0.02, 0.82, 0.07, GREEN_LIGHT), (0.22, 1.75, 0.05, HAUNT_LIGHT)):
        eyes((x, y, 0.21), size, colour)
    with part("door", (-0.46, 0, 0.36), pose=-62):
        box(ROSE, (0, 0.1, 0.38), (0.92, 1.87, 0.05), 0.015)
        for _ in around(2, (0, 0, 0.38)):
            slats(PLUM, (0, 1.5, 0.03), (0.64, 0.66), 6)
            panel(PEACH, (0, 0.58, 0.03), (0.64, 0.62))
        ball(BRASS, (0.36, 1.03, 0.44), 0.045, 6)
    marker("focus", (0.1, 1.3, 0.3))


@model(serves="FolderRepairItem")
def secret_folder():
    box(WALNUT, (0, 0, 0), (0.65, 0.12, 0.55))
    box(WOOD, (0, 0.12, 0), (0.36, 0.9, 0.3), taper=(0.75, 0.75))
    tube(BRASS, [(0, 0.8, 0), (0.42, 0.8, 0), (0.46, 1, 0)], 0.018)
    cylinder(BRASS, (0.46, 1, 0), 0.03, 0.04, 0.08, 6)
    cylinder(CREAM, (0.46, 1.04, 0), 0.04, 0.2, sides=6)
    ball(WARM_LIGHT, (0.46, 1.3, 0), (0.03, 0.06, 0.03), 5, 3)
    with place((0, 1.05, 0.03), (42, 0, 0)):
        box(WALNUT, (0, -0.03, 0), (0.72, 0.06, 0.62), 0.02)
        slab(WALNUT, (0, 0.03, 0.28), (0.66, 0.05, 0.03))
        with part("folder", (0, 0.06, 0)):
            box(MUSTARD, (0, 0.03, 0.03), (0.56, 0.07, 0.44), 0.012)
            slab(MUSTARD, (-0.16, 0.03, -0.22), (0.22, 0.02, 0.08))
            slab(WHITE, (0.06, 0.055, -0.03), (0.42, 0.02, 0.42), -8)
            text(RED, (0, 0.106, 0.03), "SECRET", 0.105, (-90, 0, 10))
    marker("focus", (0, 1.15, 0.05))


@model(serves="LanternRepairItem")
def lantern():
    lathe(CHARCOAL, (-0.15, 0, 0), [(0.32, 0), (0.3, 0.08), (0.08, 0.18), (0.05, 0.6)])
    tube(CHARCOAL, [(-0.15, 0.5, 0), *spline([(-0.2, 1.5, 0), (-0.12, 1.82, 0), (0.12, 1.88, 0),
                                              (0.25, 1.72, 0), (0.22, 1.62, 0)])], 0.04, 0.02, 6)
    with part("lantern", (0.22, 1.25, 0)), part("sway", (0.22, 1.64, 0)), place((0.22, 0.98, 0)):
        lathe(BRASS, (0, 0, 0), [(0, 0), (0.14, 0), (0.16, 0.06), (0, 0.06)], 6)
        lathe(WARM_LIGHT, (0, 0.06, 0), [(0.13, 0), (0.17, 0.32)], 6)
        lathe(BRASS, (0, 0.38, 0), [(0, 0), (0.22, 0), (0.07, 0.13), (0, 0.17)], 6)
        torus(BRASS, (0, 0.6, 0), 0.06, 0.016, 8, 3, FORWARD)
        for _ in around(6):
            tube(CHARCOAL, [(0, 0.06, 0.135), (0, 0.38, 0.175)], 0.014, sides=4, capped=False)
    marker("focus", (0.22, 1.2, 0))
    sway("Idle", "sway", (0, 0, 6), 2.4)


@model(serves="LightJarRepairItem")
def light_jar():
    pedestal(ROSE, CREAM, 0.85, 0.34)
    lathe(glass("#bfeaff"), (0, 0.85, 0), [(0.2, 0), (0.26, 0.07), (0.26, 0.4), (0.17, 0.5)], 10)
    torus(STEEL, (0, 1.35, 0), 0.175, 0.02, 10, 3)
    with part("lid", (0, 1.37, -0.18)):
        lathe(BRASS, (0, 1.36, 0), [(0, 0), (0.2, 0), (0.2, 0.06), (0.04, 0.08), (0.05, 0.14),
                                    (0, 0.15)], 10)
    with part("swarm", (0, 1.1, 0)):
        for index in around(5):
            name, at = f"light_{index + 1}", (0, 0.95 + index * 3 % 5 * 0.075, 0.13)
            with part(name, at):
                ball((YELLOW_LIGHT, GREEN_LIGHT)[index % 2], at, 0.048, 6, 3)
            animate("Use", name, move={0: (0, 0, 0), 0.15 + index * 0.05: (0, 0, 0),
                                       0.7: (0, 0.55, 0), 1: (index * 0.15 - 0.3, 0.8, 0.1)})
    marker("focus", (0, 1.15, 0))
    spin("Idle", "swarm", (0, 360, 0), 1.2)
    animate("Use", "lid", turn={0: 0, 0.2: (-120, 0, 0), 0.3: (-105, 0, 0)})


@model(serves="ToyRepairItem; slot 1 of `toy` is the dark material `face`: swap it for a white one")
def faceless_toy():
    lathe([RED, WHITE], (0, 0, 0), [(0.38, 0), (0.36, 0.6)], 12, striped=True)
    cylinder(BRASS, (0, 0.6, 0), 0.39, 0.07, sides=12)
    with part("toy", (0, 0.67, 0)), place((0, 0.67, 0)):  # A rag rabbit.
        lathe(MINT, (0, 0, 0), [(0.23, 0), (0.17, 0.2), (0.08, 0.38)])
        torus(ROSE, (0, 0.37, 0), 0.1, 0.04, 8, 3)
        ball(PEACH, (0, 0.56, 0), (0.22, 0.2, 0.17), 8, 5)
        for side in SIDES:
            ball(PEACH, (side * 0.14, 0.86, 0), (0.06, 0.2, 0.035), 6, 4, (0, 0, side * -16))
            tube(PEACH, [(side * 0.1, 0.3, 0), (side * 0.28, 0.14, 0.08)], 0.045)
            tube(PEACH, [(side * 0.08, 0.06, 0.1), (side * 0.14, 0.05, 0.34)], 0.055)
        with place((0, 0.55, 0.17)):
            cylinder(with_material("face", WHITE), (0, 0, -0.07),
                     0.16,
                     0.07,
                     sides=12,
                     turn=FORWARD)
            ink, blush = with_material("face", INK), with_material("face", ROSE)
            for side in SIDES:
                disc(ink, (side * 0.06, 0.04, 0.005), (0.022, 0.032))
                disc(blush, (side * 0.105, -0.025, 0.005), 0.026, 6)
            polygon(ink, (0, -0.04, 0.005), [(-0.06, 0), (-0.03, -0.05), (0.03, -0.05), (0.06, 0)])
    marker("focus", (0, 1.22, 0.15))


@model(serves="WebRepairItem")
def cobweb():
    for side in SIDES:
        box(CHARCOAL, (side * 0.65, 0, 0), (0.16, 0.08, 0.55))
    tube(BRASS, [(-0.65, 0, 0), (-0.65, 1.75, 0), (-0.52, 1.88, 0), (0.52, 1.88, 0),
                 (0.65, 1.75, 0), (0.65, 0, 0)],
         0.035,
         sides=6)
    tube(BRASS, [(-0.65, 0.6, 0), (0.65, 0.6, 0)], 0.025)
    silk = glow("#c9d2e6")
    with part("web", (0, 1.24, 0)), place((0, 1.24, 0)):
        for _ in around(2):
            for inner in (0.17, 0.32, 0.48):
                ring(silk, (0, 0, 0.003), inner, inner + 0.02, 8)
            for spoke in range(8):
                polygon(silk, (0, 0, 0.003), [(0, -0.009), (0.69, -0.009), (0.69, 0.009),
                                              (0, 0.009)], (0, 0, 22.5 + spoke * 45))
        with part("spider"):
            ball(HAUNT, (0, 0.08, 0.08), (0.12, 0.14, 0.09))
            ball(CHARCOAL, (0, -0.08, 0.08), 0.08, 6)
            eyes((0, -0.08, 0.165), 0.028)
            for side in SIDES:
                for y in (-0.2, -0.07, 0.07, 0.2):
                    tube(CHARCOAL, [(0, -0.03, 0.06), (side * 0.2, y * 0.7, 0.13),
                                    (side * 0.28, y * 1.2, 0)],
                         0.018,
                         0.008,
                         3,
                         capped=False)
    marker("focus", (0, 1.24, 0.1))
    sway("Idle", "spider", (0, 0, 8), 0.8)
    animate("Use",
            "web",
            scale={
                0: 1,
                0.12: 1.08,
                0.55: 0.001
            },
            turn={
                0: 0,
                0.12: 0,
                0.55: (0, 0, 150)
            })
