"""Photographs the levels into content/pictures/levels/: photographs.py [WORD...]

Each level gets its lobby picture, and each chapter a background and a picture of its hunter.
Places are (column, row) of the level's plan, counted from its top left corner.
"""

import json
import math
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageEnhance, ImageFilter

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "content/pictures/levels"
HUNTERS = {"offices": "auditor", "mall": "mannequin", "water_park": "angler", "subway": "conductor"}

# The camera, what it looks at, and where the hunter stands, if anywhere.
LEVELS = {
    "offices_1": ((13.6, 9.6), (13, 15), (14.5, 13.2)),
    "offices_2": ((10, 10), (4, 13.5), None),
    "offices_3": ((14.2, 11.2), (8.5, 9.6), (10.2, 10.9)),
    "offices_4": ((18, 12.4), (26, 11), None),
    "offices_5": ((18.5, 8), (14, 4), (16.8, 4.4)),
    "mall_1": ((16.2, 12.5), (13.5, 7), (13, 9.4)),
    "mall_2": ((4, 4.9), (11, 1.5), None),
    "mall_3": ((11, 17.5), (15, 13), (15.2, 15.8)),
    "mall_4": ((9.8, 13.2), (4, 8), None),
    "mall_5": ((11, 17.5), (16, 13.5), (13.4, 13.2)),
    "water_park_1": ((14.2, 11.8), (17, 5), (14.6, 7.4)),
    "water_park_2": ((4.6, 14.6), (17, 12), None),
    "water_park_3": ((14, 15.5), (16, 9), (13.8, 11.4)),
    "water_park_4": ((9.5, 8.8), (6, 3), None),
    "water_park_5": ((11.8, 10.5), (7, 6), (9.6, 6.2)),
    "subway_1": ((11.5, 8.8), (18, 6.4), (15.5, 8.7)),
    "subway_2": ((12.2, 14.6), (10.5, 9), None),
    "subway_3": ((24.5, 16.8), (28, 10), (25.2, 13)),
    "subway_4": ((7, 18.8), (4, 13), None),
    "subway_5": ((17.4, 11.8), (14, 18), (17, 15.6)),
}
# The level, the camera and what it looks at.
BACKGROUNDS = {
    "offices": ("offices_1", (13.5, 11.5), (11.5, 1)),
    "mall": ("mall_1", (14, 13), (14, 1)),
    "water_park": ("water_park_3", (16, 16), (16, 6)),
    "subway": ("subway_5", (14.5, 9.5), (22, 5)),
}


def photograph(level, eye, target, size, fov, hunter=None, clip="Walk"):
    plan = json.loads((ROOT / f"content/levels/{level}.json").read_text())["plan"]

    def place(point, height):
        return [point[0], height, len(plan["rows"]) - point[1]]

    scene = {"template": f"levels/{level}.json"}
    if hunter:
        model = f"models/characters/{HUNTERS[level[:-2]]}.glb"
        yaw = math.degrees(math.atan2(eye[0] - hunter[0], hunter[1] - eye[1]))
        scene["children"] = [{
            "template": model, "position": place(hunter, 0), "rotation": [0, yaw + 12, 0],
            "components": {"Movable": {}, "BlobShadow": {"radius": 0.7}, "Animator": {
                "model": model, "controller": {"states": {clip: {"loop": True}}}}}}]
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "photograph.json").write_text(json.dumps(scene))
        subprocess.run(
            [ROOT / "build/dev/bin/preview", "photograph.json", f"{folder}/photograph.png",
             "--content", folder, "--looks", "yes", "--frames", "16", "--fov", str(fov),
             "--size", f"{2 * size[0]}x{2 * size[1]}",
             "--eye", ",".join(map(str, place(eye, 1.4))),
             "--at", ",".join(map(str, place(target, 1.3)))],
            check=True, stdout=subprocess.DEVNULL)
        picture = Image.open(f"{folder}/photograph.png").convert("RGB")
    return ImageEnhance.Brightness(picture.resize(size, Image.LANCZOS)).enhance(1.25)


def level_picture(level):
    eye, target, hunter = LEVELS[level]
    return photograph(level, eye, target, (410, 325), 56, hunter)


def background(chapter):
    picture = photograph(*BACKGROUNDS[chapter], (720, 360), 52)
    return picture.filter(ImageFilter.GaussianBlur(1.1))


def unlock_picture(chapter):
    level, eye, target = BACKGROUNDS[chapter]
    x, y = ((b - a) / math.dist(eye, target) for a, b in zip(eye, target))
    hunter = (eye[0] + 2.7 * x - 0.7 * y, eye[1] + 2.7 * y + 0.7 * x)
    return photograph(level, eye, target, (600, 400), 52, hunter, "Run")


def main(words):
    OUT.mkdir(parents=True, exist_ok=True)
    jobs = [(level, level_picture, level) for level in LEVELS]
    for chapter in BACKGROUNDS:
        jobs += [(f"{chapter}_background", background, chapter),
                 (f"{chapter}_unlocked", unlock_picture, chapter)]
    for name, take, subject in jobs:
        if not words or any(word in name for word in words):
            take(subject).save(OUT / f"{name}.png", optimize=True)


if __name__ == "__main__":
    main(sys.argv[1:])
