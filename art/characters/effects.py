"""The hunter's tongue, the block of ice and the key."""

import math
import random

from mathutils import Vector

from body_clips import ATTACK_SECONDS, HIT_SECONDS
from motion import Clip, keyed, pose, read, wave
from shapes import GLOW, Model, bar, graded, rotation

TONGUE_JOINTS = [(i / 6, f"Tongue{i + 1}") for i in range(7)]


def tongue():
    m = Model(decal_lift=0.001)
    with m.at(turn=(90, 0, 0), bone=graded(2, *TONGUE_JOINTS)):
        rings = [(i / 12, 0.062 - i * 0.0024, 0.02 - i * 0.0006) for i in range(11)]
        flesh = m.lathe(rings + [(0.87, 0.02, 0.008)], ["b8307a", "e04f92"], 10, crease=80)
        for _ in m.both():
            m.tube([(0.014, 0.8, 0), (0.026, 0.87, 0), (0.05, 0.94, 0), (0.085, 1, 0)],
                   [0.014, 0.02, 0.015, 0], "e04f92")
    with m.at(turn=(-90, 0, 0)):
        m.decal(flesh, bar(0, -0.42, 0.008, 0.84), "7d1c58")
    return m


def tongue_bones():
    parents = [None] + [name for _, name in TONGUE_JOINTS]
    return {name: (parent, (0, 0, z)) for (z, name), parent in zip(TONGUE_JOINTS, parents)}


def solve_tongue(controls):
    """`Wave` holds a ripple's phase and height; `Lash` the shortening (0 to 1) and the curl."""
    phase, height, _ = read(controls, "Wave")
    shortening, curl, _ = read(controls, "Lash")
    bones = {}
    for index, (z, name) in enumerate(TONGUE_JOINTS):
        ripple = height * min(1, 0.2 + z * 1.5)
        bones[name] = (Vector((0, 0, -shortening / 6 if index else 0)),
                       rotation(0.6 * ripple * wave(phase, 2, z) - curl * z,
                                ripple * wave(phase, 1, z * 1.2)))
    return bones


def tongue_clips():
    hit = HIT_SECONDS / ATTACK_SECONDS
    lash = keyed([(0, {}), (0.3, pose(Lash=(0.55, 34, 0))), (hit, pose(Lash=(-0.15, -2, 0))),
                  (0.62, pose(Lash=(0.12, -8, 0))), (1, {})])
    return {
        "Idle": Clip(1.6, lambda t: pose(Wave=(t, 11, 0))),
        "Attack": Clip(ATTACK_SECONDS, lambda t: {
            **lash(t), **pose(Wave=(t, 11 * (1 - 0.8 * math.sin(math.pi * t)), 0))}),
    }


def crystal(m, height):
    m.lathe([(0, 0.1), (height * 0.7, 0.12), (height, 0)], ["b9ecff", "ffffff"], 5, crease=1)


def ice():
    """Encloses a victim; scaled by 1.35 it encloses a hunter."""
    m = Model()
    rng = random.Random(7)
    block = m.box((0, 0.9, -0.04), (1.0, 1.92, 1.0), "a5e2fb", 0.11, (2, 8, -2))
    for yaw in range(8, 368, 90):
        with m.at(turn=(0, yaw, 0)):
            m.decal(block, bar(-0.14, 1.52, 0.07, 0.46, -40), "ffffff")
            m.decal(block, bar(-0.1, 1.38, 0.03, 0.36, -40), "ffffff")
    for x, z, height, lean in ((0.26, 0.1, 0.34, -20), (0.12, -0.22, 0.22, -5), (-0.3, 0.2, 0.2, 24)):
        with m.at((x, 1.8, z), (0, 0, lean)):
            crystal(m, height)
    for step in range(9):
        with m.at(turn=(0, step * 40 + rng.uniform(-12, 12), 0)):
            with m.at((0, 0.04, 0.5), (rng.uniform(12, 30), 0, rng.uniform(-12, 12))):
                crystal(m, rng.uniform(0.25, 0.7))
    return m


def key():
    """Upright about its middle, bow at the top."""
    m = Model(glow="ffe27a")
    gold, deep = "ffc531", "e0921f"
    m.hoop((0, 0.105, 0), 0.072, 0.026, gold, 10, 6, (90, 0, 0))
    m.ball((0, 0.105, 0), (0.04, 0.052, 0.022), GLOW, 6, 2)
    m.lathe([(-0.2, 0.01), (-0.188, 0.021), (-0.015, 0.021), (-0.008, 0.036), (0.01, 0.036),
             (0.017, 0.021), (0.035, 0.021)], [gold, gold, deep, deep, deep, gold], 8)
    m.box((0.05, -0.16, 0), (0.085, 0.036, 0.026), gold, 0.007)
    m.box((0.042, -0.105, 0), (0.068, 0.036, 0.026), gold, 0.007)
    return m
