"""The humanoid skeleton in its two sizes. At rest every limb hangs straight down."""

from dataclasses import dataclass

from shapes import graded


@dataclass(frozen=True)
class Build:
    """Heights of the joints above the floor, and half the distance between left and right."""

    ankle: float
    knee: float
    hips: float
    spine: float
    chest: float
    neck: float
    head: float
    shoulder: float
    elbow: float
    wrist: float
    hip_x: float
    shoulder_x: float

    def bones(self):
        """Name -> (parent, position), parents first."""
        bones = {
            "Hips": (None, (0, self.hips, 0)),
            "Spine": ("Hips", (0, self.spine, 0)),
            "Chest": ("Spine", (0, self.chest, 0)),
            "Neck": ("Chest", (0, self.neck, 0)),
            "Head": ("Neck", (0, self.head, 0)),
        }
        for side, sign in (("Left", 1), ("Right", -1)):
            arm, leg = sign * self.shoulder_x, sign * self.hip_x
            bones[side + "UpperArm"] = ("Chest", (arm, self.shoulder, 0))
            bones[side + "LowerArm"] = (side + "UpperArm", (arm, self.elbow, 0))
            bones[side + "Hand"] = (side + "LowerArm", (arm, self.wrist, 0))
            bones[side + "UpperLeg"] = ("Hips", (leg, self.hips, 0))
            bones[side + "LowerLeg"] = (side + "UpperLeg", (leg, self.knee, 0))
            bones[side + "Foot"] = (side + "LowerLeg", (leg, self.ankle, 0))
        return bones

    @property
    def trunk(self):
        return graded(1, (self.hips, "Hips"), (self.spine + 0.04, "Spine"),
                      (self.chest + 0.04, "Chest"))

    @property
    def arm(self):
        return graded(1, (self.elbow - 0.05, "LowerArm"), (self.elbow + 0.05, "UpperArm"))

    @property
    def leg(self):
        return graded(1, (self.knee - 0.06, "LowerLeg"), (self.knee + 0.06, "UpperLeg"))

    @property
    def skirt(self):
        """Weights for a hem that follows the thighs."""
        def weights(position):
            if position.y >= self.hips:
                return self.trunk(position)
            pull = min(0.95, (self.hips - position.y) * 4)
            left = min(1, max(0, 0.5 + position.x * 2.5))
            return {"Hips": 1 - pull, "LeftUpperLeg": pull * left,
                    "RightUpperLeg": pull * (1 - left)}

        return weights


VICTIM = Build(ankle=0.09, knee=0.36, hips=0.64, spine=0.76, chest=0.92, neck=1.10, head=1.16,
               shoulder=1.04, elbow=0.83, wrist=0.64, hip_x=0.10, shoulder_x=0.23)
HUNTER = Build(ankle=0.11, knee=0.49, hips=0.88, spine=1.04, chest=1.28, neck=1.56, head=1.64,
               shoulder=1.48, elbow=1.11, wrist=0.76, hip_x=0.16, shoulder_x=0.41)
