"""Run by Blender: loads finished models and draws them side by side, each fitted to its cell."""

import argparse
import json
import sys
from math import ceil, radians, sqrt
from pathlib import Path

import bpy
import numpy
from mathutils import Euler, Vector

numpy.bool = bool  # Blender 3.4's importer uses an alias that newer NumPy has dropped.
WIDTH = 2000
VIEW = Euler((0, 0, radians(-25))).to_matrix()
VIEW.rotate(Euler((radians(16), 0, 0)))
UPRIGHT = (radians(90), 0, 0)


def add(name, data=None):
    item = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(item)
    return item


def read_nodes(path):
    data = Path(path).read_bytes()
    length = int.from_bytes(data[12:16], "little")
    return {node["name"]: node for node in json.loads(data[20:20 + length])["nodes"]}


def pose(item, node, clip):
    """Leaves the object at rest, or as the clip ends. The importer leaves it in some clip."""
    strips = [track.strips[0] for track in item.animation_data.nla_tracks if track.name == clip]
    item.animation_data_clear()
    x, y, z = node.get("translation", (0, 0, 0))
    item.location = (x, -z, y)
    x, y, z, w = node.get("rotation", (0, 0, 0, 1))
    item.rotation_quaternion = (w, x, -z, y)
    x, y, z = node.get("scale", (1, 1, 1))
    item.scale = (x, z, y)
    for curve in (curve for strip in strips for curve in strip.action.fcurves):
        getattr(item, curve.data_path)[curve.array_index] = curve.keyframe_points[-1].co.y


def show(path, centre, clip):
    bpy.ops.import_scene.gltf(filepath=path)
    items = list(bpy.context.selected_objects)
    holder = add("holder")
    holder.rotation_euler = VIEW.to_euler()
    for item in items:
        item.parent = item.parent or holder
        if item.animation_data:
            pose(item, read_nodes(path)[item.name.split(".")[0]], clip)
        for polygon in item.data.polygons if item.data else ():
            if item.data.materials[polygon.material_index].name.startswith("glass"):
                polygon.flip()  # Only its far side is drawn, which shows what is inside.
    bpy.context.view_layer.update()
    points = [item.matrix_world @ vertex.co
              for item in items if item.data for vertex in item.data.vertices]
    low, high = (Vector(map(pick, zip(*points))) for pick in (min, max))
    scale = 0.86 / max(high.x - low.x, high.z - low.z)
    holder.scale = (scale,) * 3
    holder.location = centre + Vector((0, 0, 0.04)) - (low + high) / 2 * scale
    label = add("label", bpy.data.curves.new("label", "FONT"))
    label.data.body, label.data.size, label.data.align_x = Path(path).stem, 0.06, "CENTER"
    label.location, label.rotation_euler = centre + Vector((0, -2, -0.46)), UPRIGHT


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sheet")
    parser.add_argument("--clip")
    parser.add_argument("models", nargs="+")
    options = parser.parse_args(sys.argv[sys.argv.index("--") + 1:])
    bpy.data.batch_remove(list(bpy.data.objects))
    columns = ceil(sqrt(len(options.models) * 1.3))
    rows = ceil(len(options.models) / columns)
    for index, path in enumerate(options.models):
        show(path, Vector((index % columns, 0, -(index // columns))), options.clip)

    scene = bpy.context.scene
    scene.camera = add("camera", bpy.data.cameras.new("camera"))
    scene.camera.data.type, scene.camera.data.ortho_scale = "ORTHO", columns
    scene.camera.location = ((columns - 1) / 2, -10, (1 - rows) / 2)
    scene.camera.rotation_euler = UPRIGHT
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.display.render_aa = "FXAA"
    shading = scene.display.shading
    shading.color_type, shading.show_backface_culling = "VERTEX", True
    shading.show_specular_highlight = False
    shading.studio_light = "paint.sl"
    scene.world.color = (0.03, 0.036, 0.055)
    scene.view_settings.view_transform, scene.view_settings.exposure = "Standard", 0.2
    scene.render.resolution_x, scene.render.resolution_y = WIDTH, WIDTH * rows // columns
    scene.render.filepath = str(Path(options.sheet).resolve())
    bpy.ops.render.render(write_still=True)


main()
