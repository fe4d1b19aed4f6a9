"""The things that wake after closing time: six hunters on one body plan."""

import math

from rigs import HUNTER as RIG
from shapes import GLOW, Model, bar, bowl, oval

VOID, BONE, BRASS = "130f1d", "f1ead6", "e0a93b"
FACE = (0, 1.84, 0.04)  # The centre of the head.
BACK = (0, 180, 0)


def claws(m, colour, tip, thickness=1.0):
    """Big hands, palms inward, with three hooked fingers and a thumb."""
    for _ in m.both():
        with m.at((RIG.shoulder_x, RIG.wrist, 0), bone="Hand"):
            m.ball((0, -0.08, 0), (0.06 * thickness, 0.11, 0.115), colour, 8, 4, square=2.6)
            size = 0.038 * thickness
            for z in (-0.07, 0, 0.07):
                m.tube([(0.005, -0.12, z * 0.85), (0.015, -0.24, z * 1.3), (-0.02, -0.31, z * 1.45),
                        (-0.085, -0.37, z * 1.5)], [size, size, size * 0.75, 0],
                       [colour, colour, tip], 5, crease=95)
            m.tube([(-0.01, -0.05, 0.07), (-0.05, -0.12, 0.16), (-0.1, -0.22, 0.17)],
                   [size * 1.1, size, 0], [colour, tip], 4, crease=95)


def arms(m, profile, colours, sides=8):
    for _ in m.both():
        with m.at((RIG.shoulder_x, 0, 0), bone=RIG.arm):
            m.lathe(profile, colours, sides, crease=70)


def legs(m, profile, colours, sides=8):
    for _ in m.both():
        with m.at((RIG.hip_x, 0, 0), bone=RIG.leg):
            m.lathe(profile, colours, sides, crease=70)


def shoes(m, colour, sole, width=0.115, length=0.21):
    for _ in m.both():
        with m.at((RIG.hip_x, 0, 0), bone="Foot"):
            m.lathe([(0, width, length, 0.08), (0.04, width, length, 0.08),
                     (0.11, width * 0.85, length * 0.85, 0.065), (0.18, width * 0.6, 0.08, 0)],
                    [sole, colour, colour], 8, 2.6)


def fang(m, root, length, width, colour=BONE):
    """A tooth; a negative length hangs down."""
    x, y, z = root
    m.tube([root, (x, y + length, z + 0.012)], [width, 0], colour, 4)


def auditor():
    """Offices: a filing cabinet in a business suit, with paper for teeth."""
    m = Model(glow="ffb52e")
    suit, lapel, metal, drawer, red = "5c6794", "3f466b", "6f9088", "93b3a6", "dc3340"
    with m.on(RIG.trunk):
        body = m.lathe([(0.76, 0.27, 0.19), (0.9, 0.26, 0.18), (1.06, 0.25, 0.18),
                        (1.3, 0.34, 0.22), (1.5, 0.41, 0.21), (1.59, 0.33, 0.15), (1.62, 0.1)],
                       suit, 10, 3.2)
        m.decal(body, [(-0.24, 1.56), (-0.22, 1.38), (0, 1.0), (0.22, 1.38), (0.24, 1.56)], lapel)
        m.decal(body, [(-0.14, 1.6), (0, 1.08), (0.14, 1.6)], BONE, 2)
        m.decal(body, bar(0.25, 1.3, 0.09, 0.11, -8), BONE, 2)
        m.decal(body, bar(0.252, 1.325, 0.07, 0.035, -8), red, 3)
        for y in (0.96, 0.87):
            m.decal(body, oval(0, y, 0.024, sides=6), BRASS)
        with m.at(turn=BACK):
            for x, y, tilt in ((0.12, 1.38, 14), (-0.1, 1.22, -10)):
                m.decal(body, bar(x, y, 0.13, 0.13, tilt), "ffe066")
    with m.at((0, 1.52, 0.22), (-5, 0, 4), bone="Chest"):
        m.plate([(-0.025, 0), (-0.065, -0.36), (0, -0.45), (0.065, -0.36), (0.025, 0)], 0, 0.02, red)
        m.box((0, 0, 0), (0.09, 0.08, 0.05), red, 0.018)
    arms(m, [(0.74, 0.085), (0.8, 0.085), (0.805, 0.1), (1.05, 0.095), (1.17, 0.1), (1.5, 0.135),
             (1.59, 0.1)], [BONE] + [suit] * 5)
    claws(m, drawer, VOID)
    legs(m, [(0.12, 0.05), (0.24, 0.05), (0.245, 0.1), (0.42, 0.095), (0.56, 0.105), (0.9, 0.125)],
         [red] + [lapel] * 4)
    shoes(m, "5b3526", VOID)
    with m.at(FACE, bone="Head"):
        cabinet = m.box((0, 0.04, -0.02), (0.48, 0.52, 0.4), metal, 0.03)
        m.decal(cabinet, bar(0, 0.135, 0.4, 0.2), VOID)
        m.decal(cabinet, bar(0, -0.095, 0.4, 0.19), VOID)
        m.decal(cabinet, bar(0, -0.12, 0.3, 0.07), GLOW, 2)
        for _ in m.both():
            m.decal(cabinet, bowl(0.1, 0.16, 0.078, 0.095, 17), GLOW, 2)
            m.decal(cabinet, oval(0.095, 0.125, 0.014, 0.032, 6), VOID, 3)
            m.box((0.11, 0.205, 0.2), (0.24, 0.055, 0.06), drawer, 0.012, (0, 0, 17))
        for x in (-0.15, -0.075, 0, 0.075, 0.15):
            m.plate([(x - 0.036, 0.003), (x, -0.085), (x + 0.036, 0.003)], 0.195, 0.012, BONE)
        with m.at((0, -0.2, 0.2), (16, 0, 0)):
            jaw = m.box((0, 0, 0), (0.43, 0.13, 0.26), drawer, 0.018)
            m.box((0, -0.015, 0.145), (0.17, 0.028, 0.035), BRASS, 0.008)
            with m.at(turn=(-90, 0, 0)):
                m.decal(jaw, bar(0, 0, 0.37, 0.2), VOID)
            for x, height in ((-0.15, 0.17), (-0.05, 0.12), (0.05, 0.13), (0.15, 0.18)):
                m.plate([(x - 0.045, 0.06), (x * 1.1, height), (x + 0.045, 0.06)], 0.1, 0.012, BONE)
        for x, z, tilt, colour in ((-0.1, 0.04, 16, BONE), (0.02, -0.04, -5, "e8bd6a"),
                                   (0.12, -0.1, -24, BONE)):
            with m.at((x, 0.32, z), (-10, 0, tilt)):
                sheet = m.box((0, 0, 0), (0.18, 0.22, 0.012), colour)
                for y in (0.07, 0.035):
                    m.decal(sheet, bar(0, y, 0.12, 0.012), "7d84a0")
        for x, y, tilt in ((0.245, 0.1, 12), (-0.245, -0.02, -15)):
            m.box((x, y, 0.03), (0.008, 0.12, 0.12), "ffe066", turn=(tilt, 0, 0))
    return m


def mannequin():
    """Mall: a cracked shop dummy that still wears its hanger and its price tag."""
    m = Model(glow="ff5ce1")
    china, joint, dress, trim, wig = "f0e2dc", "a8714a", "c92f6e", "ffd9a0", "35c0b4"
    with m.on(RIG.trunk):
        body = m.lathe([(1.02, 0.13, 0.11), (1.11, 0.125, 0.105), (1.3, 0.24, 0.18, 0.02),
                        (1.39, 0.27, 0.17, 0.01), (1.42, 0.28, 0.16), (1.5, 0.37, 0.12),
                        (1.56, 0.06), (1.7, 0.05)],
                       [VOID, dress, dress, trim, china, china, joint], 10, 2.3)
        m.decal(body, bar(0, 1.065, 0.08, 0.07), BRASS)
        for y in (1.2, 1.29):
            m.decal(body, oval(0, y, 0.02, sides=6), trim)
    with m.on(RIG.skirt):
        m.lathe([(0.5, 0.43, 0.41), (0.56, 0.45, 0.43), (0.63, 0.43, 0.41), (0.7, 0.41, 0.38),
                 (0.88, 0.31, 0.28), (1.03, 0.13, 0.11)], [trim, dress, VOID, dress, dress], 12,
                crease=25)
    arms(m, [(0.74, 0.04), (0.8, 0.045), (1.05, 0.068), (1.07, 0.035), (1.11, 0.065), (1.15, 0.035),
             (1.17, 0.06), (1.42, 0.07)], [joint, china, joint, joint, joint, joint, china])
    claws(m, china, dress, 0.7)
    legs(m, [(0.1, 0.04), (0.36, 0.075), (0.44, 0.06), (0.53, 0.055), (0.66, 0.04)],
         [china, china, joint, china])
    shoes(m, dress, VOID, 0.07, 0.16)
    with m.on("Chest"):
        for _ in m.both():
            m.ball((0.41, 1.48, 0), (0.14, 0.13, 0.14), dress, 8, 4)
            m.tube([(0, 1.7, -0.16), (0.56, 1.62, -0.1), (0.58, 1.55, -0.09), (0, 1.53, -0.13)],
                   0.02, BRASS, 4)
        with m.at((0.57, 1.56, -0.06), (0, 0, 14)):
            tag = m.plate([(0, 0), (-0.07, -0.07), (-0.07, -0.26), (0.07, -0.26), (0.07, -0.07)],
                          0, 0.012, "ffe14a")
            m.decal(tag, bar(0, -0.16, 0.016, 0.14, -30), dress)
            for sign in (1, -1):
                m.decal(tag, oval(sign * 0.034, -0.16 - sign * 0.036, 0.02, sides=6), dress)
    with m.at(FACE, (0, 0, -9), bone="Head"):
        skull = m.lathe([(-0.22, 0.04, 0.04, 0.06), (-0.15, 0.13, 0.13, 0.03), (-0.03, 0.19, 0.18),
                         (0.12, 0.19, 0.18), (0.2, 0.12)], china, 10, 2.4)
        m.decal(skull, bowl(0.085, 0.05, 0.068, 0.075, 18), VOID)
        m.decal(skull, oval(0.085, 0.02, 0.027, sides=6), GLOW, 2)
        m.decal(skull, [(-0.03, 0.05), (-0.08, 0.115), (-0.16, 0.08), (-0.165, -0.02),
                        (-0.1, -0.06), (-0.04, -0.02)], VOID)
        m.decal(skull, oval(-0.095, 0.025, 0.042, sides=8), GLOW, 2)
        m.decal(skull, [(-0.115, -0.04), (-0.09, -0.04), (-0.12, -0.13)], VOID)
        m.decal(skull, bar(0.09, 0.095, 0.11, 0.012, 22), VOID)
        m.decal(skull, bowl(0, -0.092, 0.088, 0.065, 6), "a3123f")
        m.decal(skull, bowl(0, -0.1, 0.07, 0.028, 6, 3), BONE, 2)
        m.tube([(0, -0.03, 0.165), (0, -0.045, 0.225)], [0.028, 0], china, 4)
        with m.at((0, 0, -0.02), (-16, 0, 0)):
            m.lathe([(0.09, 0.21, 0.21, 0.03), (0.19, 0.245, 0.24, 0.02), (0.25, 0.2), (0.28, 0.195),
                     (0.35, 0.19), (0.45, 0.11), (0.47, 0)], [wig, wig, dress, wig, wig, wig], 8)
        m.ball((0, -0.01, -0.09), (0.23, 0.21, 0.16), wig, 8, 4)
        for _ in m.both():
            m.tube([(0.18, 0.12, 0), (0.22, -0.08, 0), (0.29, -0.14, 0), (0.35, -0.06, 0)],
                   [0.06, 0.065, 0.045, 0], wig, 5)
    return m


def angler():
    """Water park: something from the deep end, in a bathing suit and a swim ring."""
    m = Model(glow="9dff5c")
    scales, belly, fin, red = "2d8c9c", "9ad9c6", "f0793c", "dc3c48"
    with m.on(RIG.trunk):
        m.lathe([(0.74, 0.17, 0.14), (0.84, 0.3, 0.24), (0.98, 0.33, 0.28), (1.1, 0.35, 0.29),
                 (1.2, 0.36, 0.29), (1.3, 0.37, 0.27), (1.4, 0.38, 0.24), (1.52, 0.37, 0.2),
                 (1.62, 0.2, 0.14)], [red, red, BONE, red, BONE, red, scales, scales], 10, 2.4)
    with m.on("Hips"):
        m.hoop((0, 0.95, 0.01), 0.35, 0.095, ["ffd23f", "ffd23f", "ff7fb0"], 12, 5, (7, 0, 4))
    arms(m, [(0.74, 0.075), (0.92, 0.11), (1.05, 0.085), (1.17, 0.085), (1.48, 0.13), (1.58, 0.07)],
         scales)
    claws(m, scales, fin, 1.1)
    legs(m, [(0.06, 0.07), (0.42, 0.09), (0.55, 0.1), (0.56, 0.125), (0.68, 0.135), (0.9, 0.14)],
         [scales, scales, BONE, BONE, red])
    for _ in m.both():
        with m.at((RIG.hip_x, 0, 0), (0, 12, 0), bone="Foot"):
            m.ball((0, 0.07, 0.04), (0.1, 0.075, 0.16), fin, 6, 3)
            with m.at((0, 0.02, 0), (90, 0, 0)):
                m.plate([(-0.07, 0), (0.07, 0), (0.16, 0.42), (0.07, 0.36), (0, 0.45),
                         (-0.07, 0.36), (-0.16, 0.42)], 0, 0.035, fin)
    with m.at(FACE, bone="Head"):
        m.lathe([(-0.2, 0.27, 0.24), (-0.04, 0.33, 0.28, 0.02), (-0.03, 0.38, 0.33, 0.03),
                 (0.03, 0.38, 0.33, 0.03), (0.17, 0.3, 0.27), (0.26, 0.15, 0.15, -0.03),
                 (0.275, 0, 0, -0.03)], ["3a0f2a", "3a0f2a", belly, scales, scales, scales], 10, 2.2)
        m.ball((0, -0.08, -0.15), (0.36, 0.2, 0.21), scales, 8, 4)
        with m.at((0, -0.17, 0.07), (13, 0, 0)):
            m.lathe([(-0.15, 0.18, 0.18), (-0.07, 0.35, 0.33), (0, 0.4, 0.38), (0.03, 0.375, 0.355),
                     (0.02, 0)], [belly, scales, belly, "8c2448"], 10, 2.2)
            for angle, length in ((-66, 0.12), (-42, 0.2), (-15, 0.12), (15, 0.13), (42, 0.2),
                                  (66, 0.12)):
                a = math.radians(angle)
                fang(m, (0.35 * math.sin(a), 0.02, 0.33 * math.cos(a)), length, 0.04)
        for angle in (-56, -28, 0, 28, 56):
            a = math.radians(angle)
            fang(m, (0.34 * math.sin(a), -0.025, 0.03 + 0.29 * math.cos(a)), -0.1, 0.034)
        for _ in m.both():
            with m.at((0.185, 0.135, 0.235), (0, 20, 0)):
                eye = m.ball((0, 0, 0), (0.095, 0.09, 0.075), GLOW, 8, 4)
                m.decal(eye, oval(-0.015, -0.005, 0.016, 0.045, 4), VOID)
                m.tube([(-0.12, 0.03, 0.04), (0, 0.075, 0.04), (0.11, 0.11, -0.03)],
                       [0.025, 0.048, 0.02], "1c5a70", 4, crease=95)
            with m.at((0.33, 0, -0.05), (0, 25, 0)):
                m.plate([(0, -0.08), (0.2, -0.12), (0.15, -0.02), (0.27, 0.05), (0.15, 0.09),
                         (0.19, 0.22), (-0.03, 0.11)], 0, 0.025, fin)
        with m.at(turn=(0, 90, 0)):
            m.plate([(0, 0.24), (0.1, 0.4), (0.16, 0.29), (0.32, 0.33), (0.3, 0.18), (0.46, 0.12),
                     (0.28, -0.04)], 0, 0.03, fin)
        m.tube([(0, 0.22, 0.08), (0, 0.42, 0.14), (0, 0.49, 0.28), (0, 0.42, 0.4)],
               [0.03, 0.02, 0.016, 0.014], "1c5a70", 4)
        m.ball((0, 0.37, 0.42), 0.065, GLOW, 6, 4)
    return m


def conductor():
    """Subway: an empty greatcoat with signal lamps for eyes and a grille for a beard."""
    m = Model(glow="ff4a36")
    coat, dark, red, iron = "2f6b58", "1e443f", "b8323c", "8d97a8"
    with m.on(RIG.skirt):
        body = m.lathe([(0.42, 0.4, 0.33), (0.48, 0.39, 0.32), (0.72, 0.34, 0.27),
                        (0.98, 0.28, 0.21), (1.07, 0.28, 0.21), (1.3, 0.35, 0.25),
                        (1.5, 0.38, 0.21), (1.6, 0.22, 0.15)],
                       [red, coat, coat, VOID, coat, coat, coat], 10, 2.7)
    m.decal(body, bar(0, 1.025, 0.13, 0.085), BRASS)
    m.decal(body, [(0, 0.97), (-0.07, 0.42), (0.07, 0.42)], VOID)
    for _ in m.both():
        for y in (1.15, 1.26, 1.37):
            m.decal(body, oval(0.03 + (y - 0.8) * 0.2, y, 0.028, sides=6), BRASS)
    arms(m, [(0.75, 0.125), (0.84, 0.125), (0.88, 0.12), (0.885, 0.1), (1.05, 0.1), (1.17, 0.105),
             (1.48, 0.125), (1.56, 0.08)], [red, BRASS] + [coat] * 5)
    claws(m, BONE, BONE, 1.1)
    legs(m, [(0.12, 0.09), (0.36, 0.105), (0.44, 0.09), (0.7, 0.1)], [VOID, dark, dark])
    shoes(m, "2c2738", iron, 0.125)
    with m.on("Chest"):
        for _ in m.both():
            with m.at((0.42, 1.58, 0), (0, 0, -12)):
                m.lathe([(-0.08, 0.16, 0.14), (0, 0.15, 0.13), (0.035, 0.11, 0.09)], [BRASS, red], 8,
                        crease=20)
        with m.at((0, 1.56, -0.03), (-18, 0, 0)):
            m.lathe([(0, 0.2, 0.17), (0.2, 0.32, 0.24, -0.03), (0.06, 0.15, 0.12)], [coat, red], 8)
        with m.at((0, 1.25, -0.3)):
            m.lathe([(-0.16, 0.12), (-0.11, 0.12), (-0.105, 0.09), (0.07, 0.1), (0.075, 0.13),
                     (0.17, 0.03)], [BRASS, BRASS, GLOW, BRASS, BRASS], 6, crease=20)
    with m.at(FACE, bone="Head"):
        m.ball((0, -0.02, 0), (0.22, 0.23, 0.2), VOID, 8, 4, square=2.8)
        for _ in m.both():
            with m.at((0.1, 0.02, 0.16), (90, 8, 0)):
                m.lathe([(0, 0.088), (0.06, 0.088), (0.06, 0.068), (0.085, 0)],
                        [iron, iron, GLOW], 8)
            m.box((0.1, 0.085, 0.225), (0.2, 0.05, 0.09), dark, turn=(0, 8, 18))
            m.tube([(0, -0.08, 0.23), (0.12, -0.11, 0.22), (0.24, -0.1, 0.16), (0.31, -0.01, 0.13)],
                   [0.025, 0.042, 0.03, 0], BONE, 4, crease=95)
        m.plate([(-0.13, -0.11), (0, -0.31), (0.13, -0.11)], 0.18, 0.02, GLOW)
        for x in (-0.13, -0.065, 0, 0.065, 0.13):
            m.tube([(x, -0.11, 0.21 - abs(x) * 0.2), (x * 1.1, -0.39 + abs(x), 0.29 - abs(x) * 0.6)],
                   [0.03, 0.016], iron, 4)
        with m.at(turn=(-5, 0, 0)):
            cap = m.lathe([(0.12, 0.23, 0.22), (0.18, 0.23, 0.22), (0.2, 0.232, 0.222),
                           (0.37, 0.28, 0.27, 0.02), (0.39, 0.24, 0.23, 0.02)],
                          [red, BRASS, coat, coat], 10, 2.3)
            m.decal(cap, oval(0, 0.285, 0.058, sides=8), BRASS)
            for _ in m.both():
                m.decal(cap, [(0.05, 0.26), (0.17, 0.325), (0.05, 0.31)], BRASS)
            with m.at((0, 0.14, 0.13), (-84, 0, 0)):
                m.plate(bowl(0, 0, 0.22, 0.21, steps=6), 0, 0.025, VOID)
    return m


def moth():
    """Drawn by the last light left on."""
    m = Model(glow="62e8ff")
    fur, ruff, dark, wing, spot = "7a5fb0", "eadfc8", "382a58", "a98ad6", "f2a33c"
    with m.on(RIG.trunk):
        m.lathe([(0.74, 0.1), (0.86, 0.24, 0.2), (0.98, 0.25, 0.21), (1.05, 0.21, 0.18),
                 (1.16, 0.28, 0.22), (1.23, 0.26, 0.2), (1.45, 0.38, 0.23), (1.58, 0.2, 0.15)],
                [fur, fur, dark, fur, dark, fur, fur], 8)
    with m.on("Hips"):
        m.tube([(0, 0.95, -0.08), (0, 0.83, -0.25), (0, 0.72, -0.35), (0, 0.6, -0.41),
                (0, 0.44, -0.43)], [0.15, 0.19, 0.17, 0.12, 0], [fur, ruff, fur, ruff], 6)
    arms(m, [(0.74, 0.04), (0.8, 0.045), (0.78, 0.125), (1.05, 0.06), (1.17, 0.055), (1.48, 0.1),
             (1.56, 0.05)], [dark, ruff, ruff, dark, fur, fur])
    claws(m, dark, spot, 0.8)
    legs(m, [(0.06, 0.04), (0.2, 0.045), (0.18, 0.11), (0.42, 0.055), (0.56, 0.08), (0.9, 0.14)],
         [dark, ruff, ruff, dark, fur])
    for _ in m.both():
        with m.at((RIG.hip_x, 0, 0), bone="Foot"):
            for x, z in ((-0.08, 0.24), (0.09, 0.23), (0, -0.14)):
                m.tube([(0, 0.08, 0), (x * 0.6, 0.06, z * 0.6), (x, 0, z)], [0.05, 0.045, 0],
                       [dark, spot], 4, crease=95)
        with m.at((0.06, 1.42, -0.22), (0, 24, 0), bone="Chest"):
            upper = m.plate([(0, 0), (0.3, 0.4), (0.66, 0.56), (0.78, 0.36), (0.7, -0.02),
                             (0.45, -0.2), (0, -0.14)], 0, 0.025, wing)
            lower = m.plate([(0, -0.1), (0.46, -0.18), (0.58, -0.46), (0.42, -0.68), (0.38, -0.96),
                             (0.24, -0.68), (0.08, -0.52)], -0.035, 0.025, fur)
            for facing, turn in ((1, (0, 0, 0)), (-1, BACK)):
                with m.at(turn=turn):
                    m.decal(upper, oval(facing * 0.54, 0.24, 0.16, sides=8), dark)
                    m.decal(upper, oval(facing * 0.54, 0.24, 0.11, sides=8), spot, 2)
                    m.decal(upper, oval(facing * 0.54, 0.24, 0.04, 0.075, 6), GLOW, 3)
                    m.decal(lower, oval(facing * 0.38, -0.46, 0.08, 0.11, 6), ruff)
    with m.on("Chest"):
        m.ball((0, 1.57, 0), (0.33, 0.14, 0.26), ruff, 8, 3)
        for step in range(9):
            x, z = math.sin(math.tau * step / 9), math.cos(math.tau * step / 9)
            m.tube([(x * 0.17, 1.62, z * 0.12), (x * 0.33, 1.54, z * 0.24),
                    (x * 0.47, 1.33 + abs(x) * 0.17, z * 0.3)], [0.08, 0.115, 0], ruff, 4, crease=95)
    with m.at(FACE, bone="Head"):
        m.ball((0, 0, 0.02), (0.26, 0.22, 0.22), dark, 8, 5, square=2.3)
        for _ in m.both():
            m.ball((0.125, 0.01, 0.18), (0.105, 0.115, 0.075), GLOW, 8, 4, (0, 26, 0))
            m.tube([(0, 0.04, 0.25), (0.13, 0.115, 0.22), (0.33, 0.2, 0.06)], [0.03, 0.058, 0], fur,
                   4, crease=95)
            m.tube([(0.08, -0.1, 0.16), (0.085, -0.17, 0.26), (0.015, -0.24, 0.3)], [0.04, 0.032, 0],
                   spot, 4, crease=95)
            with m.at((0.07, 0.17, 0.08), (12, 0, -24)):
                edge = [(0.012, 0.08), (0.085, 0.19), (0.04, 0.19), (0.105, 0.3), (0.045, 0.28),
                        (0.08, 0.39), (0.03, 0.36)]
                m.plate([(0, -0.02)] + edge + [(0, 0.48)] + [(-x, y) for x, y in edge[::-1]], 0,
                        0.018, spot)
    return m


def sundae():
    """The kiosk's mascot, left out of the freezer."""
    m = Model(glow="ffe94a")
    wafer, baked, pink, mint, fudge = "e0a659", "a96c34", "ff94b8", "8fe3c0", "54301f"
    with m.on(RIG.trunk):
        cone = m.lathe([(0.7, 0.1), (0.88, 0.19, 0.16), (1.15, 0.28, 0.23), (1.44, 0.37, 0.29)],
                       wafer, 8)
        for turn in ((0, 0, 0), BACK):
            with m.at(turn=turn):
                for y in (0.95, 1.2):
                    m.decal(cone, bar(0, y, 1, 0.022, 42), baked)
                    m.decal(cone, bar(0, y, 1, 0.022, -42), baked, 1.5)
    with m.on("Chest"):
        m.lathe([(1.38, 0.35, 0.28), (1.45, 0.44, 0.35), (1.56, 0.4, 0.31), (1.67, 0.24, 0.2)], mint,
                10, crease=80)
        for angle, length in ((-38, 0.2), (8, 0.12), (40, 0.28), (160, 0.24), (205, 0.14)):
            x, z = math.sin(math.radians(angle)), math.cos(math.radians(angle))
            m.tube([(x * 0.37, 1.46, z * 0.29), (x * 0.37, 1.4 - length * 0.5, z * 0.29),
                    (x * 0.36, 1.38 - length, z * 0.28), (x * 0.36, 1.33 - length, z * 0.28)],
                   [0.07, 0.035, 0.048, 0], mint, 4, crease=95)
    arms(m, [(0.74, 0.1), (0.84, 0.105), (0.87, 0.07), (1.05, 0.07), (1.17, 0.07), (1.32, 0.07),
             (1.35, 0.12), (1.52, 0.13), (1.59, 0.05)],
         [pink, pink, BONE, fudge, BONE, mint, mint, mint])
    claws(m, pink, fudge, 1.25)
    legs(m, [(0.1, 0.07), (0.28, 0.07), (0.42, 0.07), (0.56, 0.072), (0.72, 0.075), (0.94, 0.08)],
         [BONE, fudge])
    shoes(m, pink, pink, 0.14, 0.2)
    with m.at(FACE, bone="Head"):
        scoop = m.lathe([(-0.23, 0.3, 0.28), (-0.18, 0.34, 0.31), (-0.14, 0.3, 0.28),
                         (0.02, 0.31, 0.29), (0.15, 0.26, 0.24)], pink, 10, 2.3, crease=80)
        m.decal(scoop, bowl(0, -0.06, 0.19, 0.135, 4), VOID)
        for x, length in ((-0.12, 0.06), (-0.04, 0.085), (0.04, 0.06), (0.12, 0.08)):
            fang(m, (x, -0.055 + x * 0.07, 0.288 - abs(x) * 0.15), -length, 0.03)
        for sign in m.both():
            m.decal(scoop, bowl(0.12, 0.09, 0.09, 0.115 + sign * 0.01, 16), VOID)
            m.decal(scoop, oval(0.118, 0.04, 0.036, sides=6), GLOW, 2)
        m.lathe([(0.125, 0.295, 0.275), (0.19, 0.265, 0.25), (0.27, 0.15), (0.29, 0)], fudge, 10, 2.3)
        for angle, length in ((0, 0.08), (66, 0.18), (-70, 0.14), (150, 0.2), (220, 0.15)):
            x, z = math.sin(math.radians(angle)), math.cos(math.radians(angle))
            m.tube([(x * 0.26, 0.17, z * 0.24), (x * 0.305, 0.15 - length, z * 0.28),
                    (x * 0.305, 0.11 - length, z * 0.28)], [0.055, 0.034, 0], fudge, 4, crease=95)
        m.ball((0.03, 0.35, 0.02), 0.085, "e02440", 6, 4)
        m.tube([(0.03, 0.42, 0.02), (0.05, 0.5, 0.02), (0.11, 0.54, 0.02)], 0.01, "4c8a3c", 3)
        m.tube([(-0.12 - 0.05 * i, 0.2 + 0.08 * i, -0.05) for i in range(5)], 0.042, [wafer, BONE], 5)
    return m


HUNTERS = {skin.__name__: skin for skin in (auditor, mannequin, angler, conductor, moth, sundae)}
