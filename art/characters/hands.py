"""First-person hands in camera space, and the scanner that victims hold."""

from dataclasses import dataclass
from typing import Callable, Optional

from shapes import GLOW, Model, bar, graded, oval

WRIST = (0.17, -0.16, 0.32)  # The left wrist at rest, palm down, fingers forward.
FOREARM = 0.24
KNUCKLE_Z, JOINT_Z = 0.078, 0.114
THUMB = (-0.03, -0.008, 0.025)
ALONG = (90, 0, 0)  # Turns a lathe's axis forward.
FROM_ABOVE = (-90, 0, 0)  # Decals then take (x, -z).
INK, WHITE, BRASS = "241c2b", "f6f2e8", "e0a93b"


@dataclass
class Look:
    """`sleeve` lists (z, radius, colour up to the next ring) from the elbow to the wrist."""

    palm: str
    sleeve: list
    finger: Optional[str] = None
    claw: Optional[str] = None
    joint: Optional[str] = None
    thickness: float = 1.0
    glow: str = "ffffff"
    trim: Optional[Callable] = None


def finger_offsets(hunter):
    """The knuckles' x, from the forefinger outward."""
    return (-0.03, 0, 0.03) if hunter else (-0.032, -0.0105, 0.0105, 0.031)


def bones(hunter):
    result = {"Root": (None, (0, 0, 0))}
    for side, sign in (("Left", 1), ("Right", -1)):
        def place(x, y, z):
            return (sign * (WRIST[0] + x), WRIST[1] + y, WRIST[2] + z)

        result[side + "LowerArm"] = ("Root", place(0, 0, -FOREARM))
        result[side + "Hand"] = (side + "LowerArm", place(0, 0, 0))
        result[side + "Thumb"] = (side + "Hand", place(*THUMB))
        for index, x in enumerate(finger_offsets(hunter)):
            finger = f"{side}Finger{index + 1}"
            result[finger] = (side + "Hand", place(x, 0, KNUCKLE_Z))
            result[finger + "Tip"] = (finger, place(x, 0, JOINT_Z))
    return result


def digit(m, look, path, size):
    """A finger through four points, ending in a claw or a round tip."""
    skin = look.finger or look.palm
    root, middle, last, end = path
    if look.claw:
        point = tuple(b + (b - a) * 1.9 - drop for a, b, drop in zip(last, end, (0, 0.012, 0)))
        m.tube([root, middle, last, end, point], [size, size * 1.08, size * 0.95, size * 0.72, 0],
               [skin, skin, look.claw, look.claw], 6)
    else:
        tip = tuple(b + (b - a) * 0.45 for a, b in zip(last, end))
        m.tube([root, middle, last, end, tip], [size, size * 1.04, size, size * 0.9, size * 0.4],
               skin, 6)
    if look.joint:
        m.ball(middle, size * 1.25, look.joint, 6, 3)


def model(look):
    m = Model(look.glow, decal_lift=0.0007)
    hunter = look.claw is not None
    size = (0.0145 if hunter else 0.0128) * look.thickness
    for sign in m.both():
        with m.at(WRIST):
            with m.at(turn=ALONG, bone="LowerArm"):
                rings = [(z, radius, radius * 0.88) for z, radius, _ in look.sleeve]
                sleeve = m.lathe(rings, [colour for *_, colour in look.sleeve], 10)
            with m.at(turn=ALONG, bone=graded(2, (WRIST[2] - 0.02, "LowerArm"),
                                              (WRIST[2] + 0.015, "Hand"))):
                palm = m.lathe([(-0.03, 0.029, 0.023), (0, 0.03, 0.022), (0.028, 0.045, 0.024),
                                (0.072, 0.049, 0.02), (0.088, 0.042, 0.012)], look.palm, 10, 2.8)
            for index, x in enumerate(finger_offsets(hunter)):
                bone, length = f"Finger{index + 1}", (0.94, 1.1, 0.96, 0.66)[index]
                with m.on(graded(2, (WRIST[2] + JOINT_Z - 0.012, bone),
                                 (WRIST[2] + JOINT_Z + 0.012, bone + "Tip"))):
                    digit(m, look, [(x, 0, z) for z in (0.07, JOINT_Z, JOINT_Z + 0.019 * length,
                                                        JOINT_Z + 0.036 * length)], size)
            with m.at(THUMB, bone="Thumb"):
                digit(m, look, [(0.008, 0, -0.008), (-0.026, -0.002, 0.02), (-0.035, -0.003, 0.037),
                                (-0.039, -0.003, 0.052)], size * 1.16)
            with m.on("LowerArm"):
                look.trim(m, sign, sleeve, palm)
    return m


def paint(m, surface, outline, colour, layer=1):
    """A decal on the back of the hand or arm; outlines are in (x, z)."""
    with m.at(turn=FROM_ABOVE):
        m.decal(surface, [(x, -z) for x, z in outline], colour, layer)


def watch(m, strap, dial):
    with m.at(turn=ALONG):
        m.lathe([(-0.04, 0.039, 0.035), (-0.018, 0.037, 0.033)], strap, 10)
    with m.at((0, 0, -0.029)):
        case = m.lathe([(0.028, 0.021), (0.04, 0.021), (0.043, 0.018)], strap, 10)
        paint(m, case, oval(0, 0, 0.015), dial)
        paint(m, case, bar(0, 0.005, 0.0025, 0.012), INK, 2)
        paint(m, case, bar(0.004, 0, 0.009, 0.0025), INK, 2)


def stitches(m, palm, colour):
    for x in (-0.018, 0, 0.018):
        paint(m, palm, bar(x, 0.048, 0.004, 0.034, -x * 400), colour)


def janitor_trim(m, sign, sleeve, palm):
    stitches(m, palm, "dba520")


def guard_trim(m, sign, sleeve, palm):
    if sign > 0:
        watch(m, BRASS, WHITE)


def courier_trim(m, sign, sleeve, palm):
    paint(m, palm, [(-0.016, 0.034), (0.016, 0.034), (0, 0.064)], "27c2c9")


def lifeguard_trim(m, sign, sleeve, palm):
    if sign > 0:
        watch(m, "e8403c", "bff3ff")
    else:
        m.hoop((0, 0, -0.03), 0.037, 0.007, ["ffd83d", "2f8fe0", WHITE], 12, 4, ALONG)


def intern_trim(m, sign, sleeve, palm):
    m.ball((-0.01, 0.04, -0.035), (0.007, 0.004, 0.007), "7fbf4d", 6, 3)
    if sign > 0:
        for z, width in ((0.06, 0.036), (0.05, 0.028), (0.04, 0.033)):
            paint(m, palm, bar(0, z, width, 0.003, 8), "3f6fb5")
    else:
        paint(m, palm, bar(0, 0.048, 0.045, 0.015, 30), "dd9f6c")
        paint(m, palm, bar(0, 0.048, 0.014, 0.011, 30), WHITE, 2)


def mechanic_trim(m, sign, sleeve, palm):
    with m.on("Hand"):
        m.box((0, 0.021, 0.06), (0.07, 0.012, 0.024), "596273", 0.004)
    paint(m, sleeve, bar(0, -0.03, 0.022, 0.016), BRASS)


def auditor_trim(m, sign, sleeve, palm):
    m.box((0, 0.043, -0.025), (0.016, 0.008, 0.016), BRASS, 0.003)
    if sign > 0:
        paint(m, palm, bar(0, 0.048, 0.042, 0.04, 14), "ffe066")
        for z in (0.054, 0.044):
            paint(m, palm, bar(0, z, 0.028, 0.003, 14), "7d84a0", 2)


def mannequin_trim(m, sign, sleeve, palm):
    m.ball((0, 0, -0.008), (0.036, 0.03, 0.024), "a8714a", 8, 4)
    if sign > 0:
        m.hoop((0, 0, -0.05), 0.04, 0.007, [BRASS, "c92f6e"], 10, 4, ALONG)
    else:
        paint(m, palm, [(0.03, 0.075), (-0.004, 0.052), (0.002, 0.046)], INK)
        paint(m, palm, [(-0.004, 0.052), (0.004, 0.05), (0.008, 0.022)], INK)
        paint(m, palm, [(0, 0.054), (0, 0.047), (-0.03, 0.042)], INK)


def angler_trim(m, sign, sleeve, palm):
    with m.at((0.012, 0.03, 0), (0, 90, 0)):
        m.plate([(0.02, -0.005), (0.04, 0.035), (0.06, 0.022), (0.09, 0.055), (0.105, 0.03),
                 (0.15, 0.06), (0.17, 0)], 0, 0.005, "f0793c")
    for x, z, size in ((-0.016, 0.055, 0.007), (0.006, 0.062, 0.005), (0, 0.038, 0.006)):
        paint(m, palm, oval(x, z, size, sides=6), GLOW)


def conductor_trim(m, sign, sleeve, palm):
    stitches(m, palm, "8d97a8")
    m.ball((0, 0.05, -0.035), (0.01, 0.005, 0.01), BRASS, 6, 3)


def moth_trim(m, sign, sleeve, palm):
    for step in range(9):
        with m.at(turn=(0, 0, step * 40)):
            m.tube([(0, 0.03, -0.09), (0, 0.04, -0.04), (0, 0.052, 0.008)], [0.016, 0.019, 0],
                   "eadfc8", 4, crease=95)
    paint(m, palm, oval(0, 0.052, 0.017), "f2a33c")
    paint(m, palm, oval(0, 0.052, 0.006, 0.012, 6), GLOW, 2)


def sundae_trim(m, sign, sleeve, palm):
    m.hoop((0, 0, -0.018), 0.038, 0.016, "8fe3c0", 10, 5, ALONG)
    for x, z, tilt, colour in ((-0.022, 0.05, 30, WHITE), (0, 0.064, -50, "ffe94a"),
                               (0.02, 0.046, 70, "62c8ff"), (-0.002, 0.036, -10, "8fe3c0")):
        paint(m, palm, bar(x, z, 0.016, 0.0055, tilt), colour)


def bare_arm(skin):
    return [(-0.34, 0.052, skin), (-0.14, 0.047, skin), (-0.02, 0.033, skin), (0, 0.027, skin)]


def cuffed(cloth, cuff, length=0.04, width=0.046):
    return [(-0.34, 0.06, cloth), (-0.13, 0.055, cloth), (-0.016 - length, width - 0.003, cuff),
            (-0.012 - length, width + 0.002, cuff), (-0.012, width, cuff), (-0.008, 0.028, cuff)]


LOOKS = {
    "janitor": Look("ffd23f", cuffed("2fa39a", "f0bd2a", 0.05), trim=janitor_trim),
    "guard": Look("96603f", bare_arm("96603f"), thickness=1.05, trim=guard_trim),
    "courier": Look("533a86", cuffed("ff8a2b", WHITE, 0.015, 0.04), "f3c49c", trim=courier_trim),
    "lifeguard": Look("b5744a", bare_arm("b5744a"), thickness=0.95, trim=lifeguard_trim),
    "intern": Look("f8d2b4", cuffed(WHITE, "cfd6e4", 0.04, 0.043), thickness=0.92,
                   trim=intern_trim),
    "mechanic": Look("9a6436", cuffed("dfa276", "6b4630", 0.035, 0.048), thickness=1.08,
                     trim=mechanic_trim),
    "auditor": Look("93b3a6", cuffed("5c6794", WHITE, 0.028), claw=INK, trim=auditor_trim),
    "mannequin": Look("f0e2dc", bare_arm("f0e2dc"), claw="c92f6e", joint="a8714a", thickness=0.78,
                      trim=mannequin_trim),
    "angler": Look("2d8c9c", bare_arm("2d8c9c"), claw="f0793c", thickness=1.08, glow="9dff5c",
                   trim=angler_trim),
    "conductor": Look("f1ead6", cuffed("2f6b58", "b8323c", 0.045, 0.055), claw="8d97a8",
                      trim=conductor_trim),
    "moth": Look("4a3874", bare_arm("7a5fb0"), claw="f2a33c", thickness=0.82, glow="62e8ff",
                 trim=moth_trim),
    "sundae": Look("ff94b8", [(-0.34 + 0.04 * i, 0.042, ("f1ead6", "54301f")[i % 2])
                              for i in range(9)], claw="54301f", thickness=1.15, trim=sundae_trim),
}


def scanner():
    """The gadget and its screen, about the right wrist. It stands upright in a thumb-up fist."""
    body, screen = Model(decal_lift=0.0006), Model(glow="4dffb0")
    grip = ((0, -0.03, 0.072), (0, 0, -90))
    head = ((0, 0.098, 0.004), (-18, 180, 0))
    with body.at(*grip):
        body.box((0, 0, 0), (0.03, 0.125, 0.036), "3a3d52", 0.008)
        with body.at(*head):
            case = body.box((0, 0, 0), (0.118, 0.108, 0.036), "ffb52e", 0.011)
            body.box((0, 0.011, 0.017), (0.094, 0.068, 0.006), INK, 0.002)
            for x, colour in ((-0.03, "e5483f"), (-0.01, WHITE)):
                body.ball((x, -0.034, 0.018), (0.007, 0.007, 0.004), colour, 6, 3)
            for x in (0.014, 0.024, 0.034):
                body.decal(case, bar(x, -0.034, 0.004, 0.013), INK)
            for _ in body.both():
                body.box((0.058, 0, 0), (0.012, 0.06, 0.042), "3a3d52", 0.004)
            body.tube([(0.04, 0.05, 0), (0.04, 0.066, 0), (0.042, 0.068, 0), (0.046, 0.098, 0)],
                      [0.007, 0.007, 0.003, 0.003], "3a3d52", 6)
            body.ball((0.046, 0.1, 0), 0.007, "e5483f", 6, 3)
            trace = [(-0.038, 0), (-0.02, 0), (-0.012, 0.019), (-0.001, -0.018), (0.009, 0.009),
                     (0.016, 0), (0.038, 0)]
            body.tube([(x, 0.011 + y, 0.022) for x, y in trace], 0.002, "0c4a3c", 4)
    with screen.at(*grip), screen.at(*head):
        screen.plate(bar(0, 0.011, 0.082, 0.056), 0.02, 0.002, GLOW)
    return body, screen
