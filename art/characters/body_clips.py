"""The clips of the two humanoid rigs, all in place.

Controls, mirrored for the right side:
  Shift                          the hips' offset in metres
  Hips Spine Chest Neck Head     degrees forward, to the left, tilted to the right
  Arm                            degrees forward, outward, twisted outward
  Elbow, Wrist                   degrees of bend (the wrist: forward, twist, outward)
  Step                           the ankle's offset in metres: outward, up, forward
  Toe                            degrees down, outward
"""

import math

from mathutils import Vector

from motion import Clip, add, ease, keyed, pose, read, wave
from shapes import rotation

SIDES = (("Left", 1), ("Right", -1))
TRAIL = {"Chest": 0.012, "Head": 0.03, "Elbow": 0.02, "Wrist": 0.04}
ATTACK_SECONDS, HIT_SECONDS = 0.9, 0.4


def solve(build, controls):
    """Bone -> (offset from rest, local rotation). Legs reach for their `Step` controls."""
    turns = {bone: rotation(*read(controls, bone))
             for bone in ("Hips", "Spine", "Chest", "Neck", "Head")}
    shift = read(controls, "Shift")
    thigh, shin = build.hips - build.knee, build.knee - build.ankle
    for side, sign in SIDES:
        forward, outward, twist = read(controls, side + "Arm")
        turns[side + "UpperArm"] = (rotation(-forward) @ rotation(roll=sign * outward)
                                    @ rotation(yaw=sign * twist))
        turns[side + "LowerArm"] = rotation(-read(controls, side + "Elbow").x)
        bend, twist, outward = read(controls, side + "Wrist")
        turns[side + "Hand"] = rotation(-bend, sign * twist, sign * outward)

        step, toe = read(controls, side + "Step"), read(controls, side + "Toe")
        hip = Vector((0, build.hips, 0)) + shift + turns["Hips"] @ Vector((sign * build.hip_x, 0, 0))
        reach = Vector((sign * (build.hip_x + step.x), build.ankle + step.y, step.z)) - hip
        length = min(reach.length, (thigh + shin) * 0.999)
        at_hip = math.acos((thigh**2 + length**2 - shin**2) / (2 * thigh * length))
        at_knee = math.pi - math.acos((thigh**2 + shin**2 - length**2) / (2 * thigh * shin))
        upper = (Vector((0, -1, 0)).rotation_difference(reach) @ rotation(yaw=sign * toe.y)
                 @ rotation(-math.degrees(at_hip)))
        lower = rotation(math.degrees(at_knee))
        turns[side + "UpperLeg"] = turns["Hips"].inverted() @ upper
        turns[side + "LowerLeg"] = lower
        turns[side + "Foot"] = (upper @ lower).inverted() @ rotation(toe.x, sign * toe.y)
    return {bone: (shift if bone == "Hips" else Vector(), turn) for bone, turn in turns.items()}


def footfall(t, stride, lift, contact):
    """A foot's (Step, Toe): planted for the `contact` share of the cycle, then swung forward."""
    if t < contact:
        u = t / contact
        heel = max(0, u - 0.65) / 0.35
        return (0, 0.06 * heel**2, stride * (0.5 - u)), 28 * heel**2 - 14 * max(0, 1 - u * 5)
    u = (t - contact) / (1 - contact)
    height = 0.06 * (1 - u) + lift * math.sin(math.pi * u**0.8)
    reach = ease(u) - 0.5 - 0.12 * wave(u)
    return (0, height, stride * reach), 28 - 42 * ease(u) + lift * 130 * math.sin(math.pi * u)


def gait(stance, stride, lift, contact, bounce, swing, sway):
    running = contact < 0.5

    def at(t):
        beat = contact / 2 + (0.25 if running else 0)  # When the hips are highest.
        twist = wave(t, lag=0.75)
        moving = pose(
            Shift=(sway * 0.005 * wave(t, lag=0.05), bounce * wave(t, 2, beat * 2 - 0.25), 0),
            Hips=(0, -8 * twist, sway * 0.6 * wave(t)),
            Spine=(2 * wave(t, 2, 0.1), 7 * twist, -sway * wave(t, lag=0.05)),
            Chest=(2 * wave(t, 2, 0.2), 9 * twist, -sway * 0.6 * wave(t, lag=0.12)),
            Head=(3.5 * wave(t, 2, 0.35), -7 * twist, sway * wave(t, lag=0.2)))
        for side, phase in (("Left", t), ("Right", (t + 0.5) % 1)):
            step, toe = footfall(phase, stride, lift, contact)
            moving.update(pose(**{
                side + "Step": step, side + "Toe": toe,
                side + "Arm": (swing * wave(phase, lag=0.27), 3 * wave(phase, 2), 0),
                side + "Elbow": swing * 0.4 * wave(phase, lag=0.37),
                side + "Wrist": swing * 0.4 * wave(phase, lag=0.47)}))
        return add(stance, moving)

    return at


def breathing(stance, depth=1.0, breaths=2):
    return lambda t: add(stance, pose(
        Shift=(0.012 * depth * wave(t), 0.007 * depth * wave(t, breaths), 0),
        Hips=(0, 0, 1.5 * depth * wave(t)),
        Chest=(-2.2 * depth * wave(t, breaths, 0.08), 2 * wave(t, lag=0.2), -depth * wave(t)),
        Head=(2 * depth * wave(t, breaths, 0.22), 4 * wave(t, lag=0.3), -2 * wave(t, lag=0.15)),
        arm=(2 * wave(t, breaths, 0.2), 2 * depth * wave(t, breaths, 0.15), 0),
        elbow=4 * depth * wave(t, breaths, 0.28), wrist=5 * depth * wave(t, breaths, 0.4)))


def acted(stance, keys, lags=TRAIL):
    acting = keyed(keys, lags)
    return lambda t: add(stance, acting(t))


def attack(stance, size):
    """Rears back, then rakes down and across with the right hand."""
    hit = HIT_SECONDS / ATTACK_SECONDS
    coiled = pose(Shift=(-0.04 * size, 0.01, -0.09 * size), Hips=(-4, -16, 0), Spine=(-10, -12, 0),
                  Chest=(-12, -16, -8), Head=(16, 34, 6), RightArm=(140, 32 / size**1.5, 0), RightElbow=35,
                  RightWrist=(-10, -50, 0), LeftArm=(50, 25, 0), LeftElbow=20,
                  LeftStep=(0, 0.1 * size, 0.06), LeftToe=-10)
    struck = pose(Shift=(0.02, -0.12 * size, 0.16 * size), Hips=(8, 12, 0), Spine=(8, 10, 0),
                  Chest=(4, 14, 5), Head=(-16, -28, 0), RightArm=(92, 6, 0), RightElbow=-14,
                  RightWrist=(0, -60, -15), LeftArm=(-35, 22, 0), LeftElbow=30,
                  LeftStep=(0, 0, 0.3 * size))
    through = add(struck, pose(Shift=(0, -0.03, 0.02), Spine=(6, 8, 0), Chest=(4, 8, 0),
                               RightArm=(-35, -38, 0), RightElbow=22, Head=(0, -8, 0)))
    recovering = pose(Shift=(0, -0.03, 0.04), Chest=(4, 8, 0), RightArm=(15, -5, 0),
                      LeftStep=(0, 0.06, 0.12 * size))
    return Clip(ATTACK_SECONDS, acted(stance, [(0, {}), (0.28, coiled), (hit, struck),
                                               (0.58, through), (0.82, recovering), (1, {})]))


def repair(stance):
    """The left hand steadies the work while the right one hammers."""
    working = add(stance, pose(Shift=(0, -0.05, -0.02), Spine=5, Head=-2, LeftArm=(68, -8, -15),
                               LeftElbow=25, LeftStep=(0.02, 0, 0.08), RightStep=(0.02, 0, -0.08)))
    raised = pose(RightArm=(84, 26, 30), RightElbow=62, RightWrist=25, Chest=(-6, -12, 0),
                  Head=(0, 8, 0), Shift=(0, 0.015, 0))
    down = pose(RightArm=(64, -10, -10), RightElbow=12, RightWrist=-20, Chest=(6, 8, 0),
                Head=(4, -4, 0), Shift=(0, -0.015, 0.01))
    tapped = add(down, pose(RightArm=16, RightElbow=45, Chest=(-5, -8, 0)))
    checking = add(down, pose(Head=(2, 10, 16), Spine=(5, 0, 5), RightElbow=25))
    return Clip(1.6, acted(working, [(0, down), (0.12, tapped), (0.19, down), (0.31, tapped),
                                     (0.38, down), (0.58, raised), (0.66, down), (0.84, checking),
                                     (1, down)]))


def look_around(stance, alert):
    def glance(sign, peer):
        return add(alert, pose(Shift=(sign * 0.035, -0.025, 0), Hips=(0, sign * 10, 0),
                               Spine=(3 + peer * 5, sign * 10, 0), Chest=(0, sign * 14, 0),
                               Head=(-peer * 6, sign * (34 + peer * 8), sign * peer * 12)))

    return Clip(3.0, acted(stance, [(0, {}), (0.14, glance(1, 0)), (0.38, glance(1, 1)),
                                    (0.55, glance(-1, 0)), (0.82, glance(-1, 1)), (1, {})],
                           {"Hips": 0.04, "Spine": 0.03, "Chest": 0.02, "Arm": 0.05}))


def victim_clips():
    stance = pose(Shift=(0, -0.015, 0), arm=(0, 12, 0), elbow=14, step=(0.015, 0, 0), toe=(0, 9, 0))
    walking = pose(Shift=(0, -0.055, 0), Spine=5, Head=-4, arm=(0, 13, 0), elbow=30, toe=(0, 4, 0))
    running = pose(Shift=(0, -0.06, 0.04), Hips=9, Spine=6, Head=-14, arm=(0, 18, 0), elbow=78)
    crouch = pose(Shift=(0, -0.15, -0.03), Spine=14, Head=6, arm=(-20, 10, 0), elbow=70)
    launch = pose(Shift=(0, 0.1, 0), step=(0, 0.09, 0), toe=35, Spine=-4, arm=(30, 100, 60), elbow=40)
    flight = pose(Shift=(0, 0.28, 0), step=(0.06, 0.42, -0.12), toe=40, Spine=-8, Head=-14,
                  arm=(0, 122, 70), elbow=5)
    landing = pose(Shift=(0, -0.03, 0), Head=-4, arm=(10, 90, 70), elbow=50)
    slumped = add(stance, pose(Shift=(0, -0.06, -0.03), Spine=12, Chest=12, Head=18,
                               arm=(72, -6, -22), elbow=78, wrist=(0, 50, 0), toe=(0, -20, 0)))
    proud = pose(Shift=(0.025, -0.015, 0), Hips=(0, -6, 4), Chest=(-5, 6, -5), Head=(-2, 0, 5),
                 LeftArm=(-14, 44, -72), LeftElbow=88, RightArm=(8, 72, 70), RightElbow=92,
                 RightWrist=(0, -70, 0), step=(0.035, 0, 0), toe=(0, 16, 0))

    def sobbing(t):
        return add(slumped, pose(Shift=(0, 0.007 * wave(t, 6), 0), Chest=(2.5 * wave(t, 6), 0, 0),
                                 Spine=(3 * wave(t), 8 * wave(t), 0),
                                 Head=(2 * wave(t, 6, 0.2), 12 * wave(t, 2), 0)))

    def waving(t):
        return add(breathing(proud, 0.7)(t),
                   pose(RightElbow=14 * wave(t, 4), RightWrist=(0, 0, 12 * wave(t, 4, 0.2))))

    return {
        "Idle": Clip(3.0, breathing(stance)),
        "Walk": Clip(0.7, gait(walking, 0.52, 0.07, 0.52, 0.018, 30, 2.5)),
        "Run": Clip(0.5, gait(running, 0.56, 0.2, 0.32, 0.035, 52, 2)),
        "Attack": attack(stance, 0.7),
        "Repair": repair(stance),
        "LookAround": look_around(stance, pose(arm=(18, 0, -15), elbow=80, wrist=-25)),
        "Victory": Clip(1.0, acted(stance, [(0, crouch), (0.2, launch), (0.42, flight),
                                            (0.66, landing), (0.85, add(crouch, pose(Spine=4))),
                                            (1, crouch)])),
        "Lose": Clip(2.4, sobbing),
        "Standing": Clip(3.0, waving),
    }


def hunter_clips():
    stance = pose(Shift=(0, -0.06, -0.02), Spine=6, Chest=9, Neck=4, Head=(-15, 0, 3),
                  arm=(14, 15, -10), elbow=26, wrist=(0, -25, 0), step=(0.05, 0, 0), toe=(0, 13, 0))
    walking = add(stance, pose(Shift=(0, -0.035, 0), Spine=3, step=(-0.04, 0, 0), toe=(0, -6, 0)))
    running = pose(Shift=(0, -0.11, 0.05), Hips=10, Spine=9, Chest=6, Head=-24, arm=(70, 22, -10),
                   elbow=38, wrist=(0, -70, 0), toe=(0, 5, 0))
    gather = pose(Shift=(0, -0.12, 0), Spine=12, Chest=8, Head=14, arm=(30, -8, -25), elbow=70)
    roar = pose(Shift=(0, 0.03, 0.03), Spine=-14, Chest=-18, Head=-2, arm=(0, 82, 85), elbow=45)
    roaring = acted(stance, [(0, {}), (0.16, gather), (0.3, roar),
                             (0.78, add(roar, pose(arm=(0, 10, 0), Head=(-5, 0, -8)))), (1, {})])
    beaten = add(stance, pose(Shift=(0, -0.07, -0.05), Spine=10, Chest=14, Head=34, arm=(18, -9, 0),
                              elbow=-20, toe=(0, -24, 0)))
    looming = add(stance, pose(Hips=(0, -10, 0), Chest=(-4, 10, 4), Head=(4, 0, -12),
                               RightArm=(22, 10, 14), RightElbow=92, RightWrist=(-10, -50, -20),
                               LeftArm=(0, 10, 0), LeftElbow=22, LeftStep=(0.02, 0, 0.1),
                               RightStep=(0.02, 0, -0.08)))
    twitch = keyed([(0, {}), (0.55, {}), (0.58, pose(Head=(0, 8, -17))),
                    (0.76, pose(Head=(2, 10, -14))), (0.88, {}), (1, {})])

    def laughing(t):
        shake = math.sin(math.pi * t) ** 2
        return add(roaring(t), pose(Chest=3 * shake * wave(t, 9), Head=5 * shake * wave(t, 9, 0.2),
                                    elbow=6 * shake * wave(t, 9, 0.3)))

    def sulking(t):
        return add(beaten, pose(Shift=(0.02 * wave(t), 0.012 * wave(t, 2), 0),
                                Chest=(3 * wave(t, 2), 6 * wave(t), 0),
                                Head=(0, 18 * wave(t, 2, 0.1), 0), LeftArm=7 * wave(t, lag=0.2),
                                RightArm=-7 * wave(t, lag=0.2)))

    return {
        "Idle": Clip(3.0, lambda t: add(breathing(stance, 1.7)(t), twitch(t))),
        "Walk": Clip(1.0, gait(walking, 0.8, 0.11, 0.53, 0.03, 24, 5)),
        "Run": Clip(0.6, gait(running, 0.82, 0.26, 0.36, 0.05, 24, 4)),
        "Attack": attack(stance, 1.0),
        "Repair": repair(stance),
        "LookAround": look_around(stance, pose(arm=(8, 8, 0), elbow=30)),
        "Victory": Clip(2.4, laughing),
        "Lose": Clip(3.0, sulking),
        "Standing": Clip(3.0, breathing(looming, 1.4)),
    }
