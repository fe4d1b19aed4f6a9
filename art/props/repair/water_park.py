"""Repair items of the water park."""

from kit import *
from palette import *
from shapes import *


def tiled_plinth(width, depth, height=0.2):
    box(WHITE, (0, 0, 0), (width, height, depth))
    grid([AQUA, LAGOON], (0, height / 2, depth / 2 + 0.005), (width - 0.08, height - 0.06),
         round(width * 5), 1, 0.85)


def goo(colour, at, size):
    """A lump with a drip hanging from it."""
    with place(at, scale=size):
        ball(colour, (0, 0, 0), (1, 0.75, 0.9), 7)
        lathe(colour, (0.2, -2, 0.5), [(0, 0), (0.26, 0.25), (0.13, 0.8), (0.45, 1.8)], 5, crease=3)


def tentacle_bunch(at, reach):
    """Three tentacles that come forward from `at`, in a part that retreats along a short rail."""
    with part("rail", at, scale=0.15), part("tentacles", at), part("sway", at):
        for roll, size in ((15, 1), (130, 0.85), (255, 0.95)):
            with place(at, (0, 0, roll), reach * size):
                tentacle([(0, 0.12, 0), (0, 0.16, 0.45), (0.08, 0.42, 0.8), (0, 0.62, 1),
                          (-0.12, 0.5, 1.15)], 0.16)
    sway("Idle", "sway", (5, 6, 18), 1.8)


@model(serves="ButtonsRepairItem")
def buttons():
    tiled_plinth(1, 0.55)
    box(LAGOON, (0, 0.2, -0.04), (0.5, 0.7, 0.3))
    box(WHITE, (0, 0.85, 0), (1, 0.8, 0.3), 0.05)
    panel(INK, (0, 1.47, 0.155), (0.86, 0.2))
    for name, colour, x, words in (("red", RED, -0.23, "HOT"), ("blue", BLUE, 0.23, "COLD")):
        lathe(CHARCOAL, (x, 1.13, 0.15), [(0.19, 0), (0.18, 0.025), (0, 0.025)], 12, FORWARD)
        with part(f"{name}_mount", (x, 1.13, 0.17)), part(f"{name}_button", (x, 1.13, 0.17)):
            lathe(colour, (x, 1.13, 0.17), [(0.14, 0), (0.14, 0.05), (0.11, 0.08), (0, 0.09)], 12,
                  FORWARD)
        with part(f"{name}_text", (x, 1.47, 0.16)):
            text(with_material("fading", WHITE), (x, 1.47, 0.16), words, 0.13)
    marker("focus", (0, 1.15, 0.25))


@model(serves="DirtyPipeRepairItem")
def dirty_pipe():
    tiled_plinth(1.5, 0.6)
    pipe(AQUA, [(-0.52, 0.2, 0), (-0.52, 0.98, 0), (-0.47, 1.1, 0), (-0.35, 1.15, 0),
                (0.35, 1.15, 0), (0.47, 1.1, 0), (0.52, 0.98, 0), (0.52, 0.2, 0)], 0.14)
    cylinder(STEEL, (0, 1.25, 0), 0.03, 0.2, sides=5)
    gauge((0, 1.5, 0.03), 0.11)
    for index, at in enumerate(((-0.5, 0.85, 0.08), (-0.22, 1.2, 0.06), (0.17, 1.17, 0.08),
                                (0.5, 0.98, 0.07))):
        with part(f"dirt_{index + 1}", at):
            goo(("#3f4a2a", "#66702f")[index % 2], at, 0.19 - index % 2 * 0.015)
    marker("focus", (0, 1.15, 0.2))


@model(serves="DuckRepairItem")
def rubber_duck():
    lathe([LAGOON, WHITE, WHITE, WHITE, AQUA, AQUA, WHITE, WATER],
          (0, 0, 0), [(0.32, 0), (0.3, 0.1), (0.13, 0.2), (0.12, 0.58), (0.42, 0.74), (0.48, 0.9),
                      (0.42, 0.92), (0.4, 0.86), (0, 0.86)], 12)
    for x, z, size in ((-0.27, 0.15, 0.07), (-0.3, 0.03, 0.05), (0.28, -0.12, 0.07)):
        ball(WHITE, (x, 0.88, z), size, 6, 3)
    with part("duck", (0, 1, 0)), part("sway", (0, 0.86, 0)):
        duck((0, 0.8, 0), 1.5, -20)
    marker("focus", (0, 1.1, 0))
    sway("Idle", "sway", (5, 12, 6), 2.4)


@model(serves="HiddenStashRepairItem; there is treasure behind every tile")
def hidden_stash():
    tiled_plinth(1.4, 0.5)
    box(WHITE, (0, 0.2, -0.08), (1.3, 1.65, 0.24))
    box(LAGOON, (0, 1.83, -0.04), (1.4, 0.1, 0.36))
    grid([AQUA], (0, 0.5, 0.045), (1.2, 0.4), 3, 1, 0.92)
    panel(INK, (0, 1.15, 0.045), (1.18, 0.78))
    for index in range(6):
        x, y = (index % 3 - 1) * 0.4, 0.95 + index // 3 * 0.4
        polygon((YELLOW_LIGHT, CYAN_LIGHT, PINK_LIGHT)[(index + index // 3) % 3], (x, y, 0.05),
                [(0, -0.12), (0.13, 0.03), (0.07, 0.1), (-0.07, 0.1), (-0.13, 0.03)])
        with part(f"tile_{index + 1}", (x, y, 0.09)), place((x, y, 0.09),
                                                            (0, 0, index * 5 % 7 - 3)):
            box((CORAL, SUN)[index % 2], (0, -0.185, 0), (0.37, 0.37, 0.06), 0.015)
            if index % 2:
                text(CORAL, (0, 0, 0.035), "?", 0.2)
            else:
                polygon(WALNUT, (0.04, 0.02, 0.035), [(x * 0.4, y) for x, y in bolt(0.3)])
    marker("focus", (0, 1.15, 0.15))


@model(serves="PipeValveRepairItem; the jet comes from `leak`")
def pipe_valve():
    tiled_plinth(1.1, 0.6)
    pipe(LAGOON, [(-0.2, 0.2, 0), (-0.2, 1.85, 0)], 0.13)
    pipe(LAGOON, [(-0.1, 1.5, 0), (0.2, 1.5, 0), (0.32, 1.45, 0.02), (0.36, 1.3, 0.1)], 0.08)
    lathe([STEEL, STEEL, INK], (0.33, 0.2, 0.08), [(0.14, 0), (0.19, 0.3), (0.16, 0.3), (0, 0.2)])
    ball(BRASS, (-0.2, 1.1, 0), 0.2)
    gauge((-0.2, 1.62, 0.17))
    with part("wheel", (-0.2, 1.1, 0.3)):
        valve_wheel(RED, (-0.2, 1.1, 0.3), 0.27)
    marker("leak", (0.36, 1.3, 0.1), (62, 15, 0))
    marker("focus", (-0.2, 1.1, 0.3))
    spin("Use", "wheel", (0, 0, -540), 0.7, 6)


@model(serves="PortalTentacleRepairItem; local z -2 is 0.3 m")
def rift():
    tiled_plinth(1.4, 0.6)
    box(LAGOON, (0, 0.2, -0.1), (0.7, 0.5, 0.3), taper=(0.7, 0.8))
    cylinder(SLATE, (0, 1.22, -0.2), 0.6, 0.12, sides=12, turn=FORWARD)
    torus([STEEL, STEEL, BRASS], (0, 1.22, -0.08), 0.6, 0.085, 12, 4, FORWARD)
    with part("portal", (0, 1.22, -0.06)):
        ring([HAUNT_LIGHT, glow(HAUNT)], (0, 1.22, -0.06), 0.36, 0.55)
        disc(glow("#1c0b38"), (0, 1.22, -0.06), 0.36, 12)
    tentacle_bunch((0, 1.22, -0.08), 0.62)
    marker("light", (0, 1.22, 0.3))
    marker("focus", (0, 1.22, 0.1))


@model(serves="SavingTorusRepairItem")
def life_ring():
    tiled_plinth(0.9, 0.6)
    box(WOOD, (0, 0.2, -0.15), (0.16, 1.6, 0.12), 0.02)
    box(LAGOON, (0, 1.72, -0.12), (0.7, 0.26, 0.1))
    text(WHITE, (0, 1.85, -0.065), "POP!", 0.17)
    tube(STEEL, [(0, 1.4, -0.1), (0, 1.4, 0.12)], 0.02)
    cylinder(SUN, (0.28, 0.2, 0.12), 0.07, 0.4)
    tube(INK,
         spline([(0.24, 0.28, 0.12), (0, 0.3, 0.2), (-0.12, 0.55, 0.1), (0, 0.8, 0.02)]),
         0.018,
         sides=4)
    with part("plunger", (0.28, 0.6, 0.12)):
        cylinder(STEEL, (0.28, 0.5, 0.12), 0.015, 0.26, sides=4)
        slab(INK, (0.28, 0.75, 0.12), (0.22, 0.04, 0.04))
    with part("torus", (0, 1.18, 0.03)):
        torus([CORAL, CORAL, WHITE, WHITE], (0, 1.18, 0.03), 0.33, 0.12, 16, 6, FORWARD)
    marker("focus", (0, 1.18, 0.1))
    animate("Idle", "torus", scale={0: 1, 0.35: 1.03, 0.7: 1})
    animate("Use",
            "torus",
            scale={
                0: 1,
                0.15: 1.25,
                0.25: 1.18,
                0.4: 1.45,
                0.5: 1.38,
                0.7: (1.7, 1.7, 2.2)
            })
    animate("Use", "plunger", move={time: (0, -0.14 * (index % 2), 0)
                                    for index, time in enumerate((0, 0.15, 0.25, 0.4, 0.5, 0.7))})


@model(serves="SlimePipeRepairItem")
def slime_pipe():
    tiled_plinth(1, 0.95)
    pipe(CORAL, [(0, 0.2, -0.27), (0, 1.1, -0.27), (0, 1.27, -0.2), (0, 1.34, -0.05),
                 (0, 1.34, 0.18)], 0.18)
    disc(INK, (0, 1.34, 0.185), 0.17)
    lathe([WHITE, AQUA, SLATE], (0, 0.2, 0.18), [(0.22, 0), (0.29, 0.3), (0.25, 0.3), (0, 0.15)],
          10)
    flow = spline([(0, 1.3, 0.12), (0, 1.24, 0.27), (0, 0.9, 0.3), (0, 0.42, 0.22)])
    with part("slime_1", (0, 1.3, 0.2)):
        tube(glow(SLIME), flow, 0.13, 0.06, 6)
        ball(SLIME, (0, 0.48, 0.18), (0.3, 0.11, 0.3))
    for index, at in enumerate(((-0.12, 1.47, 0.02), (0.14, 0.95, -0.2))):
        with part(f"slime_{index + 2}", at):
            goo(SLIME, at, 0.15)
    with part("clean", (0, 1.3, 0.2), hidden=True):
        tube(glass("#9fe8ff"), flow, 0.085, 0.045, 6)
        disc(WATER, (0, 0.48, 0.18), 0.25, 10, UP)
    marker("focus", (0, 1.25, 0.3))


@model(serves="TentacleClosetRepairItem; local z -2 is 0.3 m")
def tentacle_locker():
    carcass(LAGOON, glow("#1c0b38"), (0.85, 1.95, 0.6))
    eyes((0.05, 1.62, -0.2), 0.075)
    tentacle_bunch((0.06, 1.1, -0.24), 0.78)
    with part("door", (-0.39, 0, 0.31), pose=-80):
        box(AQUA, (0, 0.1, 0.325), (0.78, 1.77, 0.04), 0.012)
        for _ in around(2, (0, 0, 0.325)):
            slats(NAVY, (0, 1.6, 0.025), (0.46, 0.28), 4)
            slats(NAVY, (0, 0.36, 0.025), (0.46, 0.21), 3)
        text(WHITE, (0, 1.25, 0.35), "13", 0.18)
        slab(STEEL, (0.29, 0.9, 0.36), (0.05, 0.2, 0.04))
    marker("focus", (0, 1.15, 0.3))
