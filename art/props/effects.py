"""Portals, pick-ups and stages."""

from math import cos, radians, sin

from kit import *
from palette import *
from shapes import *

PORTAL_HEIGHT = 1.25
TUBE_RADIUS = 0.9
TUBE_BANDS = [glow("#2b1260"), glow("#5426a8"), glow("#2b1260"), CYAN_LIGHT]


@model("free", serves="Portal; its back is at z = 0 and its axis 1.25 m up")
def portal_mouth():
    box(CHARCOAL, (0, 0, 0.25), (1.7, 0.22, 0.5), 0.05, taper=(0.8, 1))
    with place((0, PORTAL_HEIGHT, 0)):
        lathe([INDIGO, HAUNT, CYAN_LIGHT, INDIGO], (0, 0, 0),
              [(1.1, 0), (1.16, 0.28), (1.02, 0.42), (0.95, 0.42), (TUBE_RADIUS, 0)], 16, FORWARD)
        for stud in range(8):
            with place(turn=(0, 0, 22.5 + stud * 45)):
                slab(BRASS, (0, 0.98, 0.26), (0.2, 0.22, 0.38), taper=(0.7, 0.8))
        with part("swirl", (0, 0, 0.08)):
            disc(glow("#2b1260"), (0, 0, 0.06), 0.93, 16)
            disc(glow(WHITE), (0, 0, 0.09), 0.1)
            outer = [(cos(radians(step * 25)) * step * 0.15, sin(radians(step * 25)) * step * 0.15)
                     for step in range(7)]
            inner = [(cos(radians(step * 25 + 30)) * step * 0.15,
                      sin(radians(step * 25 + 30)) * step * 0.15) for step in range(6, 0, -1)]
            for arm in range(6):
                polygon((HAUNT_LIGHT, glow("#3f8cf0"))[arm % 2], (0, 0, 0.075), outer + inner,
                        (0, 0, arm * 60))
    marker("entrance", (0, PORTAL_HEIGHT, 0.2))
    spin("Idle", "swirl", (0, 0, -360), 3)


@model("free", serves="seen from inside only; its axis runs from the origin to `end`, 2 m back")
def portal_tube():
    depths = (0, 0.3, 0.6, 0.9, 1, 1.3, 1.6, 1.9, 2)
    tube(TUBE_BANDS, [(0, 0, -depth) for depth in depths], TUBE_RADIUS, sides=12, capped=False,
         inward=True)
    marker("end", (0, 0, -2))


@model("free", serves="the same, through a quarter turn of radius 2 m")
def portal_tube_bend():
    angles = [radians(step * 30 + offset) for step in range(3) for offset in (0, 9, 18, 27)]
    path = [(2 - 2 * cos(angle), 0, -2 * sin(angle)) for angle in angles]
    tube(TUBE_BANDS, [(0, 0, 0.02), *path[1:], (2.02, 0, -2)], TUBE_RADIUS, sides=12, capped=False,
         inward=True)
    marker("end", (2, 0, -2), -90)


@model("free", serves="hovers 0.7 m up")
def coin():
    with part("coin", (0, 0.7, 0)):
        for _ in around(2, (0, 0.7, 0)):
            lathe([glow("#c9821a"), glow("#ffd84a"), glow("#c9821a"), glow("#f5b02a")], (0, 0, 0),
                  [(0.22, 0), (0.21, 0.035), (0.17, 0.035), (0.155, 0.02), (0, 0.02)], 12, FORWARD)
            polygon(glow("#fff0a0"), (0, 0, 0.026), star(0.12))
    spin("Idle", "coin", (0, 360, 0), 2)
    animate("Idle", "coin", move={0: (0, 0, 0), 1: (0, 0.1, 0), 2: (0, 0, 0)})


@model("free", serves="a booster waiting to be picked; `orb` is white, to be tinted")
def booster():
    lathe([CHARCOAL, SLATE, COLD_LIGHT, CHARCOAL], (0, 0, 0),
          [(0.4, 0), (0.38, 0.08), (0.3, 0.13), (0.24, 0.13), (0, 0.11)], 12)
    with part("orb", (0, 0.7, 0)):
        ball(glow(WHITE), (0, 0.7, 0), (0.15, 0.2, 0.15), 4, 2)
        ball(glass(WHITE), (0, 0.7, 0), 0.26, 10, 6)
        torus(glow(WHITE), (0, 0.7, 0), 0.34, 0.016, 14, 3, (22, 0, 0))
    spin("Idle", "orb", (0, 360, 0), 2.4)
    animate("Idle", "orb", move={0: (0, 0, 0), 1.2: (0, 0.12, 0), 2.4: (0, 0, 0)})


@model("wall", serves="an ad surface; a picture of 1.6 x 0.9 m goes on `surface`")
def poster_frame():
    box(CHARCOAL, (0, 1.15, 0.03), (1.8, 1.1, 0.06), 0.025)
    panel(BRASS, (0, 1.7, 0.065), (1.68, 0.98))
    panel(INK, (0, 1.7, 0.07), (1.6, 0.9))
    for side in SIDES:
        tube(CHARCOAL, [(side * 0.4, 2.2, 0.03), (side * 0.4, 2.36, 0.2)], 0.015, sides=4)
    box(CHARCOAL, (0, 2.34, 0.2), (1.1, 0.06, 0.1), 0.02)
    slab(WARM_LIGHT, (0, 2.32, 0.2), (1, 0.02, 0.06))
    marker("surface", (0, 1.7, 0.08))


@model("free", serves="the shop's turntable; a character stands on `stand`, 0.3 m up")
def shop_stage():
    lathe([INDIGO, HAUNT, INDIGO, BRASS, BRASS, HAUNT, CYAN_LIGHT, INDIGO], (0, 0, 0),
          [(1.3, 0), (1.28, 0.1), (1.1, 0.12), (1.08, 0.25), (1.1, 0.3), (1.02, 0.3), (0.86, 0.3),
           (0.82, 0.3), (0, 0.3)], 24)
    polygon(HAUNT, (0, 0.305, 0), star(0.7), UP)
    for _ in around(12):
        ball(WARM_LIGHT, (0, 0.13, 1.19), 0.05, 6, 3)
    marker("stand", (0, 0.3, 0))
