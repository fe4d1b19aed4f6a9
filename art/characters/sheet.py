"""Renders a contact sheet from exported models, to judge them by.

blender -b -P sheet.py -- OUT.png COLUMNS SIZE MODEL.glb[:CLIP:T,T...[:YAW]]...
Each T (0 to 1) is one cell, SIZE pixels high. Hands are seen from the eye.
"""

import math
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import bpy
import numpy

import export
import studio

BACKGROUND = (0.2, 0.22, 0.3)


def cells(request, size):
    path, clip, times, yaw = (request.split(":") + [None] * 3)[:4]
    first_person = Path(path).parent.name == "hands"
    export.reset()
    bpy.ops.import_scene.gltf(filepath=path)
    objects = bpy.data.objects
    angle = math.radians(float(yaw or 20))
    studio.light(behind=first_person or math.cos(angle) < -0.3)
    if first_person:
        studio.camera((0, 0, 0), (0, 0, 1), 60)
        for name in ("Scanner", "ScannerScreen"):
            if name in objects:
                objects[name].hide_render = "Scan" not in (clip or "")
    else:
        height = max(max(item.dimensions) for item in objects if item.type == "MESH") * 1.18
        middle = height * 0.45 if height > 1.5 else 0
        studio.camera((8 * math.sin(angle), middle + 1, 8 * math.cos(angle)), (0, middle, 0),
                      math.degrees(height / 8) * (1 if middle else 2))
    for t in (times or "0").split(","):
        if clip:
            animation = objects["Rig"].animation_data
            animation.use_nla, animation.action = False, bpy.data.actions[clip + "_Rig"]
            bpy.context.scene.frame_set(round(float(t) * animation.action.frame_range[1]))
        width = size * 16 // 9 if first_person else size * 3 // 4
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            studio.render(file.name, width, size, samples=14)
            pixels = numpy.array(bpy.data.images.load(file.name).pixels[:]).reshape(size, width, 4)
        alpha = pixels[..., 3:]
        pixels[..., :3] = pixels[..., :3] * alpha + numpy.array(BACKGROUND) * (1 - alpha)
        pixels[..., 3] = 1
        pixels[0, :, :3] = pixels[:, 0, :3] = 0
        yield pixels


def main(output, columns, size, *requests):
    columns = int(columns)
    tiles = [tile for request in requests for tile in cells(request, int(size))]
    tiles += [tiles[0] * 0] * (-len(tiles) % columns)
    rows = [numpy.hstack(tiles[i:i + columns]) for i in range(0, len(tiles), columns)]
    sheet = numpy.vstack(rows[::-1])
    image = bpy.data.images.new("Sheet", sheet.shape[1], sheet.shape[0])
    image.pixels = sheet.ravel()
    image.filepath_raw, image.file_format = output, "PNG"
    image.save()


main(*sys.argv[sys.argv.index("--") + 1:])
