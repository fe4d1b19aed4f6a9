"""The clips of the first-person hands.

Controls, mirrored for the right side:
  Place   the wrist in camera space: outward, up, forward
  Aim     the forearm in degrees: raised, turned inward, rolled thumb-up
  Wrist   degrees raised, turned inward
  Grip    finger curl (1 is a fist), spread in degrees, how much more each finger curls than the last
"""

import math

from mathutils import Vector

from body_clips import ATTACK_SECONDS, HIT_SECONDS, SIDES
from hands import FOREARM, WRIST, finger_offsets
from motion import Clip, add, keyed, pose, read, wave
from shapes import rotation

TRAIL = {"Wrist": 0.03, "Grip": 0.04}


def solve(hunter, controls):
    """Bone -> (offset from rest, local rotation)."""
    bones = {"Root": (Vector(), rotation())}
    fingers = finger_offsets(hunter)
    for side, sign in SIDES:
        place, aim, wrist, grip = (read(controls, side + name)
                                   for name in ("Place", "Aim", "Wrist", "Grip"))
        arm = rotation(-aim.x, -sign * aim.y, -sign * aim.z)
        elbow = Vector((sign * place.x, place.y, place.z)) - arm @ Vector((0, 0, FOREARM))
        rest = Vector((sign * WRIST[0], WRIST[1], WRIST[2] - FOREARM))
        bones[side + "LowerArm"] = (elbow - rest, arm)
        bones[side + "Hand"] = (Vector(), rotation(-wrist.x, -sign * wrist.y))
        bones[side + "Thumb"] = (Vector(), rotation(28 * grip.x, sign * (20 * grip.x - grip.y),
                                                    sign * 25 * grip.x))
        for index, x in enumerate(fingers):
            curl = grip.x + grip.z * index
            finger = f"{side}Finger{index + 1}"
            bones[finger] = (Vector(), rotation(72 * curl, sign * grip.y * x / fingers[-1]))
            bones[finger + "Tip"] = (Vector(), rotation(12 + 80 * curl))
    return bones


def idle(held, depth=1.0):
    return lambda t: add(held, pose(
        LeftPlace=(0.002 * wave(t), 0.004 * depth * wave(t), 0),
        RightPlace=(-0.002 * wave(t), 0.004 * depth * wave(t, lag=0.08), 0),
        wrist=2.5 * depth * wave(t, lag=0.2),
        LeftGrip=(0.04 * depth * wave(t, lag=0.3), 0, 0.025 * depth * wave(t, 2)),
        RightGrip=(0.04 * depth * wave(t, lag=0.45), 0, -0.025 * depth * wave(t, 2))))


def stride(held, reach, rise):
    def at(t):
        moving = {}
        for side, phase in (("Left", t), ("Right", t + 0.5)):
            swing = wave(phase, lag=0.25)
            moving.update(pose(**{
                side + "Place": (-reach * 0.4 * swing, rise * swing + 0.005 * wave(t, 2), reach * swing),
                side + "Aim": (rise * 260 * wave(phase, lag=0.3), 0, 0),
                side + "Wrist": rise * 200 * wave(phase, lag=0.42)}))
        return add(held, moving)

    return at


def lose(held):
    """The hands fly up to shield the face, tremble, and sink out of sight."""
    shielding = pose(place=(0.12, -0.1, 0.32), aim=(58, 22, 5), wrist=18, grip=(0.05, 14, 0))
    sunk = pose(place=(0.17, -0.35, 0.22), aim=(10, 10, 20), wrist=-30, grip=(0.4, 3, 0))
    acting = keyed([(0, held), (0.14, shielding), (0.55, add(shielding, pose(grip=0.2))), (1, sunk)],
                   TRAIL)
    return Clip(1.6, lambda t: add(acting(t),
                                   pose(wrist=(0, 3 * math.sin(math.pi * t) * wave(t, 11), 0))))


def victim_clips():
    held = pose(place=(0.18, -0.168, 0.34), aim=(30, 16, 2), wrist=(12, 0, 0), grip=(0.1, 11, 0.04))
    running = pose(place=(0.18, -0.175, 0.34), aim=(30, 14, 62), wrist=4, grip=(0.95, 0, 0.02))
    scanning = {**held, **pose(RightPlace=(0.125, -0.165, 0.33), RightAim=(12, 4, 86),
                               RightWrist=(-8, 0, 0), RightGrip=(0.88, 0, 0.02),
                               LeftPlace=(0.18, -0.17, 0.35), LeftAim=(34, 16, 2),
                               LeftGrip=(0.08, 9, 0.05))}
    holstered = {**scanning, **pose(RightPlace=(0.19, -0.4, 0.2), RightAim=(-25, 4, 80))}
    overshoot = add(scanning, pose(RightPlace=(0, 0.018, 0), RightAim=7))
    lowered = {**held, **pose(RightPlace=(0.19, -0.34, 0.24), RightAim=(-10, 10, 50), RightGrip=0.8)}
    low = pose(place=(0.18, -0.16, 0.34), aim=(48, 10, 70), grip=1.0)
    high = pose(place=(0.19, -0.04, 0.36), aim=(70, 0, 80), wrist=(0, 8, 0), grip=1.0)

    def sweeping(t):
        return add(scanning, pose(RightPlace=(0.014 * wave(t), 0.004 * wave(t, 2), 0),
                                  RightAim=(0, -6 * wave(t), 3 * wave(t)),
                                  LeftPlace=(0, 0.005 * wave(t), 0), LeftGrip=0.08 * wave(t, 2)))

    return {
        "Idle": Clip(3.0, idle(held)),
        "Walk": Clip(0.7, stride(held, 0.014, 0.008)),
        "Run": Clip(0.5, stride(running, 0.045, 0.036)),
        "Victory": Clip(0.8, keyed([(0, low), (0.35, high), (0.5, high), (1, low)], TRAIL)),
        "Lose": lose(held),
        "TakeScanner": Clip(0.4, keyed([(0, holstered), (0.65, overshoot), (1, scanning)])),
        "Scan": Clip(1.6, sweeping),
        "HideScanner": Clip(0.4, keyed([(0, scanning), (0.4, lowered), (1, held)])),
    }


def hunter_clips():
    held = pose(place=(0.185, -0.158, 0.31), aim=(30, 14, -6), wrist=20, grip=(0.1, 20, 0.02))
    running = pose(place=(0.18, -0.145, 0.31), aim=(30, 12, -6), wrist=26, grip=(0.1, 23, 0.02))
    coiled = pose(RightPlace=(0.22, -0.03, 0.33), RightAim=(58, -4, 10), RightWrist=28,
                  RightGrip=(0, 24, 0), LeftPlace=(0.17, -0.15, 0.33), LeftAim=(30, 14, -6),
                  LeftWrist=20, LeftGrip=(0.1, 18, 0))
    struck = pose(RightPlace=(0.05, -0.06, 0.35), RightAim=(34, 34, 0), RightWrist=22,
                  RightGrip=(0.1, 24, 0), LeftPlace=(0.23, -0.22, 0.27), LeftAim=(14, 5, 25),
                  LeftGrip=(0.5, 8, 0))
    through = {**struck, **pose(RightPlace=(-0.07, -0.14, 0.33), RightAim=(16, 50, 20), RightWrist=-10,
                                RightGrip=(0.7, 5, 0))}
    spread = pose(place=(0.2, -0.1, 0.34), aim=(52, 4, 135), wrist=18, grip=(0.05, 22, 0))
    clenched = pose(place=(0.17, -0.14, 0.33), aim=(48, 10, 145), wrist=-8, grip=(0.75, 6, 0.03))
    hit = HIT_SECONDS / ATTACK_SECONDS
    return {
        "Idle": Clip(3.0, idle(held, 1.8)),
        "Walk": Clip(1.0, stride(held, 0.014, 0.012)),
        "Run": Clip(0.6, stride(running, 0.026, 0.028)),
        "Victory": Clip(1.2, keyed([(0, clenched), (0.5, spread), (0.65, spread), (1, clenched)],
                                   TRAIL)),
        "Lose": lose(held),
        "Attack": Clip(ATTACK_SECONDS, keyed([(0, held), (0.28, coiled), (hit, struck),
                                              (0.58, through), (1, held)], TRAIL)),
    }
