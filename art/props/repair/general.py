"""Repair items that fit any chapter."""

from kit import *
from palette import *
from shapes import *


@model(serves="BoxRepairItem")
def bird_crate():
    table(WALNUT, WALNUT, (0.9, 0.7, 0.8))
    with part("box", (0, 0.7, 0)):
        slab(INK, (0, 0.7, 0), (0.64, 0.56, 0.56))
        for y in (0.7, 0.87, 1.14):
            box(WOOD, (0, y, 0), (0.7, 0.14, 0.62), 0.015)
        for x in SIDES:
            for z in SIDES:
                slab(KRAFT, (x * 0.33, 0.7, z * 0.29), (0.09, 0.58, 0.09))
        panel(INK, (0, 1.285, 0), (0.56, 0.48), UP)
        with part("birds", (0, 1.1, 0)):
            for side in SIDES:
                eyes((side * 0.14, 1.075, 0.29), 0.04)
                with place((side * 0.2, 1.03, 0.26), side * 40):
                    leaf(WHITE, 0.26, 0.12, -10, 0.06)
        with part("lid", (0, 1.28, -0.33)):
            box(WOOD, (0, 1.28, 0), (0.78, 0.06, 0.7), 0.02)
            slats(WALNUT, (0, 1.345, 0), (0.68, 0.6), 3, UP)
    marker("focus", (0, 1.1, 0.2))
    animate("Idle", "box", turn={0: 0, 0.08: (0, 3, 4), 0.2: (0, -3, -4), 0.3: (0, 0, 3), 0.4: 0,
                                 1.3: 0})
    animate("Use", "birds", scale={0: 1, 0.1: 0.001})
    animate("Use", "lid", turn={0: 0, 0.15: (-115, 0, 0), 0.3: (-100, 0, 0)})


@model(serves="CameraRepairItem")
def tripod_camera():
    for _ in around(3, (0.33, 0, 0), 60):
        tube([CHARCOAL, STEEL], [(0, 1.15, 0.03), (0, 0.6, 0.17), (0, 0, 0.32)], 0.03, 0.018)
    cylinder(RED, (0.33, 1.12, 0), 0.07, 0.1)
    slab(CHARCOAL, (0.33, 1.22, 0), (0.2, 0.03, 0.2))
    box(SLATE, (-0.3, 0, 0), (0.58, 0.5, 0.55))
    box(CHARCOAL, (-0.3, 0.5, 0), (0.54, 0.35, 0.5))
    for y in (0.36, 0.72):
        grid([STEEL], (-0.3, y, 0.28 - y * 0.02), (0.48, 0.14), 2, 1, 0.4)
    with part("camera", (-0.3, 0.85, 0)), place((-0.3, 0.85, 0), -25):
        box(CREAM, (0, 0, 0), (0.22, 0.24, 0.36))
        lathe([CHARCOAL, CHARCOAL, INK, SCREEN], (0, 0.12, 0.18),
              [(0.07, 0), (0.07, 0.06), (0.11, 0.15), (0.08, 0.14), (0, 0.14)], turn=FORWARD)
        for z in (-0.11, 0.1):
            cylinder(RED, (-0.03, 0.33, z), 0.11, 0.06, sides=10, turn=RIGHT)
        disc(RED_LIGHT, (0.07, 0.2, 0.185), 0.018, 6)
    marker("place_point", (0.33, 1.25, 0))
    marker("focus", (0, 1.1, 0))


@model(serves="ComputerRepairItem")
def computer():
    table(TEAL, CHARCOAL, (1.3, 0.8, 0.8))
    with place((-0.15, 0.8, -0.08), scale=1.45):
        monitor((0, 0, 0), glow("#c4282f"))
        text(glow(WHITE), (0, 0.3, 0.18), "ERROR", 0.08)
        panel(INK, (0, 0.2, 0.18), (0.26, 0.03))
        with part("result", (0, 0.27, 0.186), hidden=True):
            panel(glow("#1f9d55"), (0, 0.27, 0.186), (0.36, 0.27))
            polygon(glow(WHITE), (0, 0.25, 0.191), [(-0.02, -0.06), (0.12, 0.08), (0.085, 0.115),
                                                   (-0.02, 0.01), (-0.07, 0.06), (-0.105, 0.025)])
    keyboard((-0.15, 0.8, 0.29))
    box(PUTTY, (0.44, 0.8, -0.05), (0.26, 0.55, 0.5), 0.025)
    slats(CHARCOAL, (0.44, 1.2, 0.205), (0.18, 0.18), 3)
    disc(GREEN_LIGHT, (0.44, 0.95, 0.205), 0.025, 6)
    ball(PUTTY, (0.2, 0.81, 0.3), (0.04, 0.03, 0.06), 6, 3)
    tube(INK,
         spline([(0.44, 0.9, -0.3), (0.3, 0.6, -0.38), (0.1, 0.3, -0.36), (0, 0, -0.36)]),
         0.018,
         sides=4)
    marker("focus", (-0.15, 1.2, 0.2))


@model(serves="ElectricityRepairItem")
def fuse_box():
    box(CHARCOAL, (0, 0, 0), (0.95, 0.55, 0.45))
    hazard_stripes((0, 0.3, 0.23), (0.84, 0.2), 4)
    box(STEEL, (0, 0.55, 0), (0.9, 1.25, 0.4), 0.04)
    panel(INK, (-0.14, 1.02, 0.205), (0.46, 0.72))
    for row in range(2):
        for column, colour in enumerate((RED, CREAM, BLUE)):
            cylinder(colour, (-0.28 + column * 0.14, 0.96 + row * 0.22, 0.22), 0.04, 0.15, sides=6)
    for colour, x in ((RED, -0.28), (SUN, -0.12)):
        tube(colour,
             spline([(x, 0.95, 0.22), (x + 0.04, 0.76, 0.25), (x + 0.16, 0.8, 0.29)]),
             0.016,
             sides=4)
    polygon(SUN, (-0.14, 1.43, 0.205), [(-0.19, 0), (0.19, 0), (0, 0.31)])
    polygon(INK, (-0.14, 1.545, 0.21), bolt(0.2))
    slab(CHARCOAL, (0.27, 0.85, 0.2), (0.18, 0.5, 0.06))
    for x in (-0.25, 0, 0.25):
        cylinder(SLATE, (x, 1.8, -0.08), 0.05, 0.35, sides=6)
    with part("lever", (0.27, 1.1, 0.22)):
        tube(STEEL, [(0.27, 1.1, 0.22), (0.27, 1.33, 0.36)], 0.022)
        cylinder(RED, (0.17, 1.33, 0.36), 0.042, 0.2, sides=6, turn=RIGHT)
    for name, colour, z, travel in (("red_lamp", RED_LIGHT, 0.2, -0.1),
                                    ("green_lamp", GREEN_LIGHT, 0.1, 0.1)):
        with part(name, (0.27, 1.57, z)):
            ball(colour, (0.27, 1.57, z), 0.075, 6, turn=FORWARD)
        animate("Use", name, move={0: (0, 0, 0), 0.2: (0, 0, 0), 0.25: (0, 0, travel)})
    marker("focus", (-0.1, 1.05, 0.3))
    animate("Idle", "red_lamp", scale={0: 1, 0.1: 1.25, 0.3: 0.8, 0.6: 1})
    animate("Use", "lever", turn={0: 0, 0.08: (-8, 0, 0), 0.25: (118, 0, 0)})


@model(serves="PaintRepairItem; fade `paint`, or put a 1 m sprite on `focus` in its place")
def graffiti():
    box(CREAM, (0, 0.6, -0.1), (1.3, 1.25, 0.08), 0.025)
    for side in SIDES:
        box(SLATE, (side * 0.68, 0, -0.1), (0.09, 1.95, 0.12), 0.02)
        box(CHARCOAL, (side * 0.68, 0, 0), (0.14, 0.1, 0.55))
    slab(SLATE, (0, 0.56, 0), (1.28, 0.04, 0.24))
    lathe([BLUE, BLUE, WHITE], (0.35, 0, 0.08), [(0.13, 0), (0.17, 0.3), (0.15, 0.3), (0, 0.27)])
    box(SUN, (-0.4, 0.6, 0.04), (0.2, 0.08, 0.12), 0.025)
    bottle(HAUNT, (0.45, 0.6, 0.04), 0.25)
    spray = with_material("fading", "#c22a80")
    with part("paint", (0, 1.25, -0.05)), place((0, 1.25, -0.05)):
        ring(spray, (0, 0.03, 0), 0.4, 0.48, 14)
        for side in SIDES:
            with place(scale=(side, 1, 1)):
                polygon(spray, (0.18, 0.12, 0), [(-0.12, -0.04), (0.06, -0.06), (0.12, 0.13)])
                polygon(spray, (0.3, 0.4, 0), [(-0.09, 0.04), (0.07, -0.08), (0.2, 0.17)])
        polygon(spray, (0, -0.08, 0), [(-0.29, 0.03), (-0.18, -0.17), (0, -0.24), (0.18, -0.17),
                                      (0.29, 0.03), (0.16, -0.03), (0.1, -0.12), (0.04, -0.05),
                                      (-0.04, -0.05), (-0.1, -0.12), (-0.16, -0.03)])
        for x, top, length in ((-0.33, -0.33, 0.2), (0.1, -0.44, 0.12), (0.4, -0.23, 0.26)):
            panel(spray, (x, top - length / 2, 0), (0.03, length))
            disc(spray, (x, top - length - 0.02, 0), 0.028, 6)
    marker("focus", (0, 1.25, -0.045))


@model(serves="TentacleRepairItem")
def tentacle_drum():
    lathe([MUSTARD, CHARCOAL, MUSTARD, STEEL, STEEL, STEEL, INK], (0, 0, 0), [(0.33, 0),
                                                                              (0.35, 0.3),
                                                                              (0.35, 0.45),
                                                                              (0.34, 0.76),
                                                                              (0.37, 0.78),
                                                                              (0.35, 0.84),
                                                                              (0.3, 0.83),
                                                                              (0.3, 0.78)], 12)
    disc(HAUNT_LIGHT, (0, 0.79, 0), 0.31, 12, UP)
    for turn, length in ((-20, 0.2), (25, 0.13), (75, 0.22), (200, 0.2)):
        with place(turn=turn):
            ball(HAUNT, (0, 0.82 - length * 0.7, 0.34), (0.06, length, 0.04), 6)
    with part("tentacle", (0, 0.78, 0)), part("sway", (0, 0.78, 0)):
        tentacle([(0, 0.72, 0), (-0.07, 1, 0), (0.08, 1.27, 0.02), (0.02, 1.52, 0.08),
                  (-0.17, 1.54, 0.12), (-0.2, 1.4, 0.14), (-0.1, 1.37, 0.14)], 0.14)
        ball(WHITE, (-0.05, 1.04, 0.09), 0.085)
        disc(INK, (-0.05, 1.04, 0.176), (0.022, 0.04), 6)
    marker("focus", (0, 1.15, 0))
    sway("Idle", "sway", (6, 20, 12), 2)


@model(serves="AnimatedRepairItem")
def cuckoo_clock():
    box(WALNUT, (0, 0, 0), (0.7, 0.25, 0.45))
    box(WOOD, (0, 0.25, 0), (0.52, 0.8, 0.34))
    panel(INK, (0, 0.66, 0.175), (0.38, 0.66))
    box(WOOD, (0, 1.02, 0), (0.7, 0.62, 0.42))
    prism(WOOD, (0, 1.62, 0), [(-0.34, 0), (0.34, 0), (0, 0.33)], 0.4)
    for side in SIDES:
        box(WALNUT, (side * 0.2, 1.75, 0), (0.62, 0.06, 0.5), 0.02, (0, 0, side * -43))
    ring(BRASS, (0, 1.32, 0.22), 0.23, 0.28)
    disc(CREAM, (0, 1.32, 0.215), 0.25, 12)
    for hour in range(12):
        polygon(INK, (0, 1.32, 0.221), [(-0.01, 0.18), (0.01, 0.18), (0.01, 0.21), (-0.01, 0.21)],
                (0, 0, hour * 30))
    disc(INK, (0, 1.74, 0.205), 0.085)
    for name, length, z in (("hour_hand", 0.13, 0.228), ("minute_hand", 0.2, 0.234)):
        with part(name, (0, 1.32, z)):
            polygon(INK, (0, 1.32, z), [(0, -0.04), (0.025, 0.02), (0, length), (-0.025, 0.02)])
    with part("pendulum", (0, 1.02, 0.19)):
        panel(BRASS, (0, 0.77, 0.19), (0.025, 0.5))
        cylinder(BRASS, (0, 0.5, 0.185), 0.08, 0.025, turn=FORWARD)
    with part("bird", (0, 1.74, 0)):
        duck((0, 1.65, 0.02), 0.5)
        slab(BRASS, (0, 1.645, -0.02), (0.05, 0.015, 0.3))
    marker("focus", (0, 1.32, 0.25))
    spin("Idle", "minute_hand", (0, 0, 720), 1.6, 8)
    spin("Idle", "hour_hand", (0, 0, -360), 1.6)
    sway("Idle", "pendulum", (0, 0, 13), 1.6)
    spin("Use", "minute_hand", (0, 0, -360), 0.4)
    animate("Use", "hour_hand", turn={0: 0, 0.4: (0, 0, -178)})
    animate("Use", "bird", move={0: (0, 0, 0), 0.15: (0, 0, 0.34), 0.4: (0, 0, 0.15),
                                 0.55: (0, 0, 0.34), 0.7: (0, 0, 0.3)})


@model(serves="PickupRepairItem")
def lost_teddy():
    legs(WALNUT, (0.55, 0.5), 0.5)
    box(WOOD, (0, 0.45, 0), (0.75, 0.4, 0.65))
    panel(CREAM, (0, 0.65, 0.33), (0.6, 0.24))
    text(RED, (0, 0.65, 0.335), "LOST", 0.15)
    with part("item", (0, 1.1, 0)):
        teddy((0, 0.85, 0), KRAFT, 1.35)
        for side in SIDES:
            prism(RED, (0, 1.16, 0.125), [(0, 0), (side * 0.09, side * -0.045),
                                          (side * 0.09, side * 0.045)], 0.04)
    marker("focus", (0, 1.15, 0))


@model(serves="ActivableRepairItem; show `light`, or hide `shadow`")
def night_light():
    for colour, letter, at, turn in ((RED, "A", (-0.22, 0, 0), 6), (BLUE, "B", (0.23, 0, 0), -8),
                                     (LEAF, "C", (0, 0.42, 0), 10)):
        with place(at, turn):
            box(colour, (0, 0, 0), (0.42, 0.42, 0.42), 0.04)
            text(CREAM, (0, 0.21, 0.215), letter, 0.26)
    lathe(CREAM, (0, 0.84, 0), [(0.16, 0), (0.14, 0.05), (0.03, 0.08), (0.03, 0.3)])
    prism(SLATE, (0, 1.28, 0), star(0.27, waist=0.55), 0.1)
    with part("light", (0, 1.28, 0), hidden=True):
        prism(YELLOW_LIGHT, (0, 1.28, 0), star(0.3, waist=0.55), 0.13)
        for side in SIDES:
            disc(INK, (side * 0.06, 1.31, 0.07), 0.02, 6)
        polygon(INK, (0, 1.24, 0.07), [(-0.05, 0), (-0.025, -0.035), (0.025, -0.035), (0.05, 0)])
    with part("shadow", (0, 1.28, 0)):
        eyes((0, 1.29, 0.055), 0.05, RED_LIGHT)
    marker("focus", (0, 1.28, 0.1))
