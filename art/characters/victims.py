"""The night shift: six people on one body plan."""

from rigs import VICTIM as RIG
from shapes import GLOW, Model, bar, bowl, oval

INK, WHITE, STEEL, GOLD = "241c2b", "f6f2e8", "aab6c4", "ffc63d"
FACE = (0, 1.35, 0)  # The centre of the head.
BACK = (0, 180, 0)


def trunk(m, colours, belly=0.0):
    """Colours run upward: seat, belt, belly, chest, shoulders."""
    seat, belt, stomach, chest, shoulders = colours
    with m.on(RIG.trunk):
        return m.lathe([(0.55, 0.13, 0.08), (0.61, 0.195, 0.135),
                        (0.69, 0.195 + belly * 0.5, 0.14 + belly * 0.7, belly * 0.3),
                        (0.735, 0.195 + belly * 0.6, 0.143 + belly * 0.9, belly * 0.4),
                        (0.86, 0.195 + belly * 0.5, 0.148 + belly, belly * 0.5),
                        (1.02, 0.205, 0.14), (1.09, 0.17, 0.11), (1.125, 0.07, 0.06)],
                       [seat, seat, belt, stomach, chest, shoulders, shoulders], 12, 2.7)


def arms(m, sleeve, cuff, skin, hand, short=False):
    for _ in m.both():
        with m.at((RIG.shoulder_x, 0, 0), bone=RIG.arm):
            if short:
                m.lathe([(0.62, 0.043), (0.78, 0.056), (0.87, 0.056), (0.875, 0.08), (0.91, 0.08),
                         (1.05, 0.08), (1.105, 0.04)], [skin, skin, cuff, cuff, sleeve, sleeve],
                        8, crease=70)
            else:
                m.lathe([(0.635, 0.068), (0.69, 0.07), (0.695, 0.06), (0.78, 0.068), (0.88, 0.07),
                         (1.05, 0.08), (1.105, 0.04)], [cuff, cuff] + [sleeve] * 4, 8, crease=70)
        with m.at((RIG.shoulder_x, RIG.wrist, 0), bone="Hand"):
            m.ball((-0.005, -0.06, 0), (0.055, 0.08, 0.07), hand, 8, 4, square=2.6)
            m.tube([(-0.015, -0.03, 0.035), (-0.035, -0.065, 0.085), (-0.04, -0.085, 0.095)],
                   [0.028, 0.024, 0], hand, 4, crease=95)


def legs(m, cloth, cuff, shoe, sole, bare=None):
    for _ in m.both():
        with m.at((RIG.hip_x, 0, 0), bone=RIG.leg):
            if bare:
                m.lathe([(0.08, 0.055), (0.19, 0.06), (0.3, 0.068), (0.41, 0.068), (0.415, 0.105),
                         (0.66, 0.105)], [cuff, bare, bare, cloth, cloth], 8, crease=70)
            else:
                m.lathe([(0.11, 0.088), (0.18, 0.09), (0.185, 0.078), (0.3, 0.084), (0.42, 0.092),
                         (0.66, 0.105)], [cuff, cuff, cloth, cloth, cloth], 8, crease=70)
        with m.at((RIG.hip_x, 0, 0), bone="Foot"):
            m.lathe([(0, 0.083, 0.145, 0.045), (0.035, 0.085, 0.148, 0.045),
                     (0.095, 0.074, 0.128, 0.04), (0.135, 0.05, 0.06, 0)],
                    [sole, shoe, shoe], 10, 3)


def head(m, skin, nose, brow, frown=0, nose_size=0.032, eye=0.052):
    """The head with eyes, brows, ears and nose, about the origin. Returns the skull."""
    m.lathe([(-0.27, 0.06), (-0.17, 0.06)], skin, 8, crease=70)
    skull = m.lathe([(-0.205, 0.1, 0.09, 0.02), (-0.165, 0.18, 0.162, 0.01), (-0.08, 0.21, 0.185),
                     (0.1, 0.2, 0.18), (0.18, 0.155, 0.14), (0.21, 0.07)], skin, 14, 2.8)
    m.ball((0, -0.045, 0.19), (nose_size * 1.15, nose_size, nose_size), nose, 8, 4)
    for sign in m.both():
        m.ball((0.208, -0.03, 0), (0.03, 0.048, 0.034), nose, 5, 3)
        m.decal(skull, oval(0.085, 0.012, eye * 0.88, eye * 1.08, 12), WHITE)
        m.decal(skull, oval(0.078, 0.008, eye * 0.5, eye * 0.66, 10), INK, 2)
        m.decal(skull, oval(0.078 + sign * 0.009, 0.024, 0.01, sides=4), WHITE, 3)
        m.box((0.085, 0.088, 0.18), (0.085, 0.022, 0.02), brow, turn=(0, 10, frown))
    return skull


def hair(m, colour, top=True):
    """Hair round the back of the head and, unless a hat hides it, over the crown."""
    m.lathe([(-0.14, 0.13, 0.08, -0.1), (-0.06, 0.205, 0.125, -0.085), (0.04, 0.222, 0.155, -0.05),
             (0.14, 0.21, 0.17, -0.025)], colour, 8, 3)
    if top:
        with m.at(turn=(-14, 0, 0)):
            m.lathe([(0.085, 0.225, 0.205, 0.02), (0.17, 0.21, 0.195, 0.025),
                     (0.235, 0.13, 0.125, 0.03), (0.25, 0, 0, 0.03)], colour, 10, 2.6)


def peak(m, y, z, width, length, colour, droop=10):
    """The peak of a cap."""
    with m.at((0, y, z), (droop - 90, 0, 0)):
        m.plate(bowl(0, 0, width, length, steps=6), 0, 0.022, colour)


def grin(m, skull, width=0.055, tilt=0):
    m.decal(skull, bowl(0, -0.1, width, 0.05, tilt), "6e2333")
    m.decal(skull, bowl(0, -0.101, width * 0.85, 0.018, tilt, 3), WHITE, 2)


def straps(m, body, colour, low=0.78):
    for _ in m.both():
        m.decal(body, bar(0.115, (low + 1.12) / 2, 0.045, 1.12 - low), colour)


def janitor():
    m = Model()
    skin, suit, dark, grey, glove = "eeb48c", "2fa39a", "1d6f70", "e3e1e0", "ffd23f"
    body = trunk(m, [suit, "6b4630", suit, suit, suit], belly=0.035)
    arms(m, suit, glove, skin, glove)
    legs(m, suit, dark, "4a3a36", INK)
    m.decal(body, bar(0, 0.91, 0.018, 0.35), dark)
    m.decal(body, bar(0.1, 0.97, 0.09, 0.045), WHITE)
    m.decal(body, bar(-0.1, 0.95, 0.085, 0.085), dark)
    m.decal(body, bar(0, 0.712, 0.07, 0.045), GOLD)
    with m.at(FACE, bone="Head"):
        skull = head(m, skin, "e58f77", grey, frown=-12, nose_size=0.046, eye=0.045)
        hair(m, grey, top=False)
        m.decal(skull, bowl(0, -0.135, 0.035, 0.025), "6e2333")
        for _ in m.both():
            m.tube([(0, -0.085, 0.19), (0.07, -0.105, 0.19), (0.13, -0.115, 0.165),
                    (0.175, -0.08, 0.15)], [0.026, 0.042, 0.028, 0], grey, 5)
        with m.at(turn=(-5, 0, 6)):
            m.lathe([(0.125, 0.21, 0.195), (0.17, 0.245, 0.24, 0.025), (0.23, 0.19, 0.19, 0),
                     (0.255, 0, 0, -0.02)], "7a5a44", 10, 2.4)
            peak(m, 0.135, 0.14, 0.18, 0.17, "5d4232")
    with m.at((0, 0.95, -0.2), (-6, 0, 28), bone="Chest"):
        m.tube([(0, -0.42, 0), (0, 0.62, 0)], 0.02, "d9a05b", 5)
        m.box((0, 0.61, 0), (0.16, 0.06, 0.07), "e5483f")
        strands = ((-1, 0), (-0.5, -1), (0.2, 1), (0.6, -0.8), (1, 0.2), (-0.7, 0.9), (-0.1, 0))
        for x, z in strands:
            m.tube([(x * 0.04, 0.62, 0), (x * 0.09 - 0.02, 0.74, z * 0.05),
                    (x * 0.15 - 0.08, 0.72, z * 0.1), (x * 0.15 - 0.15, 0.58, z * 0.12)],
                   [0.025, 0.04, 0.045, 0.025], "e9e2c9", 5)
    with m.on("Hips"):
        m.hoop((0.16, 0.66, 0.15), 0.04, 0.01, GOLD, 6, 3, (90, 30, 0))
        m.box((0.15, 0.59, 0.16), (0.02, 0.08, 0.01), STEEL, turn=(0, 30, -12))
        m.box((0.18, 0.59, 0.14), (0.02, 0.08, 0.01), GOLD, turn=(0, 30, 15))
    return m


def guard():
    m = Model(glow="fff2b0")
    skin, shirt, navy = "96603f", "8fb8ea", "2b3b73"
    body = trunk(m, [navy, INK, shirt, shirt, shirt], belly=0.075)
    arms(m, shirt, navy, skin, skin, short=True)
    legs(m, navy, navy, "30293a", INK)
    m.decal(body, [(0, 1.1), (-0.04, 0.87), (0, 0.82), (0.04, 0.87)], navy)
    m.decal(body, bowl(0.115, 1.01, 0.04, 0.085, steps=4), GOLD)
    m.decal(body, bar(0, 0.712, 0.08, 0.045), GOLD)
    with m.at(turn=BACK):
        m.decal(body, bar(0, 0.96, 0.26, 0.07), navy)
    with m.at(FACE, bone="Head"):
        skull = head(m, skin, "824d33", INK, frown=9, nose_size=0.04, eye=0.047)
        hair(m, INK, top=False)
        m.decal(skull, bowl(0, -0.14, 0.05, -0.025), "4a1c26")
        for _ in m.both():
            m.tube([(0, -0.085, 0.19), (0.07, -0.1, 0.185), (0.1, -0.165, 0.15)],
                   [0.02, 0.028, 0.012], INK, 5)
        with m.at(turn=(-7, 0, 0)):
            cap = m.lathe([(0.115, 0.215, 0.2), (0.16, 0.215, 0.2), (0.25, 0.28, 0.27, 0.02),
                           (0.28, 0.26, 0.25, 0.02), (0.3, 0)], [GOLD, navy, navy, navy], 10, 2.3)
            peak(m, 0.12, 0.13, 0.19, 0.18, INK, 14)
            m.decal(cap, bowl(0, 0.24, 0.04, 0.07, steps=4), GOLD)
    with m.on("Chest"):
        for _ in m.both():
            m.box((0.2, 1.105, 0), (0.13, 0.022, 0.07), navy, turn=(0, 0, -14))
        m.box((-0.125, 0.99, 0.165), (0.065, 0.1, 0.045), INK, 0.012, (-15, -12, 0))
        m.tube([(-0.145, 1.03, 0.15), (-0.16, 1.13, 0.15)], 0.008, INK, 4)
    with m.at((0.2, 0.66, 0.14), (200, 0, 10), bone="Hips"):
        m.lathe([(-0.1, 0.028), (0.06, 0.028), (0.1, 0.052), (0.13, 0.052), (0.15, 0)],
                [INK, STEEL, STEEL, GLOW], 6)
    return m


def courier():
    m = Model(glow="ff5a4a")
    skin, jacket, plum, locks = "f3c49c", "ff8a2b", "533a86", "3a2430"
    body = trunk(m, [plum, INK, jacket, jacket, jacket])
    arms(m, jacket, plum, skin, skin)
    legs(m, plum, WHITE, "27c2c9", WHITE, bare=skin)
    m.decal(body, bar(0, 0.89, 0.42, 0.04), WHITE)
    for _ in m.both():
        m.decal(body, bar(0.115, 0.95, 0.045, 0.33), plum, 2)
    with m.at(FACE, bone="Head"):
        skull = head(m, skin, "eaa584", locks, frown=4, nose_size=0.026)
        hair(m, locks, top=False)
        grin(m, skull, 0.06, 8)
        with m.at(turn=(-10, 0, 0)):
            helmet = m.lathe([(0.1, 0.24, 0.24, 0.01), (0.135, 0.245, 0.25, 0.01),
                              (0.22, 0.205, 0.22), (0.28, 0.12, 0.14), (0.295, 0)],
                             [WHITE] + ["27c2c9"] * 3, 10, 2.3)
            peak(m, 0.11, 0.17, 0.16, 0.15, plum, -8)
            with m.at(turn=(-90, 0, 0)):
                for x in (-0.1, 0, 0.1):
                    m.decal(helmet, bar(x, 0, 0.035, 0.36 - abs(x)), plum)
        for _ in m.both():
            m.tube([(0.16, -0.06, -0.1), (0.27, -0.09, -0.08), (0.32, -0.17, -0.07),
                    (0.3, -0.26, -0.05)], [0.03, 0.06, 0.052, 0], locks, 5)
    with m.at((0, 0.95, -0.33), bone="Chest"):
        pack = m.box((0, 0, 0), (0.5, 0.44, 0.36), "27c2c9", 0.035)
        m.box((0, 0.2, -0.01), (0.53, 0.08, 0.37), plum, 0.02)
        with m.at(turn=BACK):
            m.decal(pack, bar(0.04, 0, 0.22, 0.15), WHITE)
            m.decal(pack, [(-0.06, 0.065), (0.04, -0.02), (0.14, 0.065)], jacket, 2)
            for y in (-0.05, 0, 0.05):
                m.decal(pack, bar(-0.135, y, 0.08, 0.018), WHITE)
            m.decal(pack, bar(0, -0.16, 0.3, 0.03), GLOW)
    return m


def lifeguard():
    m = Model()
    skin, red, yellow, locks = "b5744a", "e8403c", "ffd83d", "40251f"
    body = trunk(m, [red, WHITE, yellow, yellow, yellow], belly=-0.015)
    arms(m, yellow, red, skin, skin, short=True)
    legs(m, red, skin, skin, "2f8fe0", bare=skin)
    for _ in m.both():
        m.decal(body, bar(0.04, 1.03, 0.012, 0.17, -26), red)
    with m.at(FACE, bone="Head"):
        skull = head(m, skin, "a3623f", locks, frown=-4, nose_size=0.028)
        hair(m, locks)
        grin(m, skull, 0.068)
        m.ball((0, 0.31, -0.08), (0.17, 0.145, 0.16), locks, 8, 5)
        with m.at(turn=(-12, 0, 0)):
            m.lathe([(0.09, 0.235, 0.218, 0.02), (0.15, 0.23, 0.215, 0.022)], red, 10, 2.6)
            peak(m, 0.1, 0.16, 0.19, 0.19, WHITE, 8)
        for _ in m.both():
            m.decal(skull, bar(0.125, -0.068, 0.065, 0.018, 8), WHITE)
    with m.on("Chest"):
        m.box((0, 0.93, 0.155), (0.035, 0.06, 0.04), STEEL, 0.01)
        m.hoop((0, 0.93, -0.21), 0.24, 0.075, [red, red, WHITE], 12, 6, (84, 0, 0))
    return m


def intern():
    m = Model()
    skin, vest, slacks, locks = "f8d2b4", "7fbf4d", "a98458", "e3ae3c"
    body = trunk(m, [slacks, "5d8f39", vest, vest, vest], belly=-0.02)
    arms(m, WHITE, "cfd6e4", skin, skin)
    legs(m, slacks, "c9a577", "c8384a", WHITE)
    m.decal(body, [(-0.09, 1.12), (0, 0.94), (0.09, 1.12)], WHITE)
    m.decal(body, [(0, 1.11), (-0.022, 0.99), (0, 0.95), (0.022, 0.99)], "c8384a", 2)
    m.decal(body, bar(0.09, 0.88, 0.075, 0.095, 8), WHITE)
    m.decal(body, bar(0.088, 0.897, 0.05, 0.035, 8), "2f8fe0", 2)
    with m.at(FACE, bone="Head"):
        skull = head(m, skin, "f0ac92", locks, frown=-18, nose_size=0.027, eye=0.056)
        hair(m, locks)
        m.decal(skull, oval(0.01, -0.125, 0.032, 0.022, 8, 10), "6e2333")
        for x, z, lean in ((-0.1, 0.12, -0.13), (0, 0.14, -0.03), (0.1, 0.1, 0.11),
                           (0.03, -0.04, 0.07), (-0.08, -0.06, -0.1)):
            m.tube([(x, 0.17, z - 0.03), (x + lean * 0.4, 0.27, z + 0.02),
                    (x + lean * 1.2, 0.33, z + 0.06)], [0.075, 0.055, 0], locks, 4, crease=95)
        for _ in m.both():
            m.hoop((0.088, 0.008, 0.2), 0.074, 0.012, INK, 10, 3, (90, 8, 0))
            m.tube([(0.16, 0.02, 0.19), (0.21, 0.02, 0.1), (0.218, 0.01, 0)], 0.009, INK, 3)
    with m.at((0, 0.92, -0.2), bone="Chest"):
        m.box((0, 0, 0), (0.3, 0.32, 0.15), "3f6fb5", 0.04)
        m.box((0, -0.06, -0.085), (0.2, 0.12, 0.04), GOLD)
        m.tube([(0.08, 0.1, -0.02), (0.33, 0.42, -0.06)], 0.04, WHITE, 6)
        m.tube([(0.06, 0.05, -0.03), (0.38, 0.27, -0.05)], 0.034, "8fb8ea", 6)
    return m


def mechanic():
    m = Model(glow="7dffd0")
    skin, denim, shirt, locks, glove = "dfa276", "3c66b8", "e2518c", "5a2f7a", "9a6436"
    body = trunk(m, [denim, "6b4630", denim, shirt, shirt], belly=0.01)
    arms(m, shirt, WHITE, skin, glove, short=True)
    legs(m, denim, "8fb0e8", "c98a3a", INK)
    m.decal(body, bar(0, 0.925, 0.24, 0.14), denim)
    m.decal(body, bowl(0, 0.94, 0.06, 0.08), "8fb0e8", 2)
    straps(m, body, denim, 0.99)
    with m.at(turn=BACK):
        straps(m, body, denim, 0.86)
    for _ in m.both():
        m.decal(body, oval(0.105, 0.985, 0.02, sides=6), GOLD, 2)
    with m.at(FACE, bone="Head"):
        skull = head(m, skin, "d18a64", locks, frown=12, nose_size=0.028)
        hair(m, locks)
        grin(m, skull, 0.05, -12)
        m.decal(skull, bar(-0.125, -0.08, 0.06, 0.022, 20), "6d5a58")
        m.tube([(0, 0.12, -0.17), (0, 0.16, -0.3), (0, 0.04, -0.37), (0, -0.16, -0.32)],
               [0.04, 0.075, 0.07, 0], locks, 5)
        with m.at((0, 0.24, 0.11), (-52, 0, 0)):
            mask = m.box((0, 0, 0), (0.36, 0.3, 0.1), "596273", 0.04)
            m.decal(mask, bar(0, -0.02, 0.24, 0.11), INK)
            m.decal(mask, bar(0, -0.02, 0.19, 0.06), GLOW, 2)
        for _ in m.both():
            m.tube([(0.225, 0.07, 0), (0.19, 0.21, 0.08)], [0.035, 0.02], GOLD, 5)
    with m.at((0, 0.93, -0.185), (0, 0, -38), bone="Chest"):
        m.box((0, 0, 0), (0.075, 0.74, 0.045), "e5483f", 0.015)
        m.plate([(-0.04, 0.35), (0.04, 0.35), (0.115, 0.43), (0.11, 0.53), (0.055, 0.6),
                 (0.05, 0.47), (-0.05, 0.47), (-0.055, 0.6), (-0.11, 0.53), (-0.115, 0.43)],
                0, 0.055, STEEL)
    with m.on("Hips"):
        m.box((-0.15, 0.65, 0.135), (0.11, 0.12, 0.06), glove, 0.015, (0, -28, 0))
    return m


VICTIMS = {skin.__name__: skin for skin in (janitor, guard, courier, lifeguard, intern, mechanic)}
