"""Turns a drawing into Blender objects and writes them as binary glTF."""

from contextlib import redirect_stdout
from io import StringIO

import bpy
from mathutils import Vector

from .finish import shaded_corners
from .model import rotation, triple
from .paint import MATERIALS

FRAME_RATE = 100


def write_glb(drawing, path, on_floor):
    data = bpy.data
    data.batch_remove([*data.objects, *data.meshes, *data.actions])
    bpy.context.scene.render.fps = FRAME_RATE
    objects = {}
    for node in drawing.nodes:
        if node is drawing.body and not node.faces:
            continue
        if node.name in objects:
            raise ValueError(f"{path}: two nodes are named {node.name}")
        item = data.objects.new(node.name, _mesh(node, on_floor) if node.faces else None)
        bpy.context.scene.collection.objects.link(item)
        local = node.frame @ node.pose
        if node.parent:
            item.parent = objects[node.parent.name]
            local = node.parent.frame.inverted() @ local
        item.rotation_mode = "QUATERNION"
        item.location, item.rotation_quaternion, item.scale = local.decompose()
        objects[node.name] = item
    for clip, channels in drawing.clips.items():
        for name, channel, keys in channels:
            _key(objects[name], clip, channel, keys)
    path.parent.mkdir(parents=True, exist_ok=True)
    with redirect_stdout(StringIO()):  # The exporter narrates every step.
        bpy.ops.export_scene.gltf(filepath=str(path), export_yup=False, export_texcoords=False,
                                  export_force_sampling=False, export_frame_range=False)


def _mesh(node, on_floor):
    vertices, polygons = {}, []
    for corners in shaded_corners(node, on_floor):
        polygons.append([vertices.setdefault(corner, len(vertices)) for corner in corners])
    to_local = node.frame.inverted()
    mesh = bpy.data.meshes.new(node.name)
    mesh.from_pydata([to_local @ node.points[vertex.point] for vertex in vertices], [], polygons)
    used = [name for name in MATERIALS if any(face.paint.material == name for face in node.faces)]
    for name in used:
        mesh.materials.append(_material(name))
    for polygon, face in zip(mesh.polygons, node.faces):
        polygon.material_index = used.index(face.paint.material)
        polygon.use_smooth = True
    layer = mesh.color_attributes.new("Color", "FLOAT_COLOR", "POINT")
    for entry, vertex in zip(layer.data, vertices):
        entry.color = (*vertex.colour, 1)
    mesh.color_attributes.active_color = layer
    mesh.color_attributes.render_color_index = 0
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices(
        [to_local.to_quaternion() @ Vector(vertex.normal) for vertex in vertices])
    return mesh


def _material(name):
    if name not in bpy.data.materials:
        look = MATERIALS[name]
        material = bpy.data.materials.new(name)
        material.use_nodes = True
        material.use_backface_culling = True
        material.blend_method = "BLEND" if look.blended else "OPAQUE"
        nodes = material.node_tree.nodes
        if look.unlit:
            surface = nodes.new("ShaderNodeBackground")
            surface.inputs["Color"].default_value = look.tint
            material.node_tree.links.new(surface.outputs[0], nodes["Material Output"].inputs[0])
        else:
            inputs = nodes["Principled BSDF"].inputs
            inputs["Base Color"].default_value = look.tint
            inputs["Alpha"].default_value = look.tint[3]
            inputs["Roughness"].default_value = 1
    return bpy.data.materials[name]


def _key(item, clip, channel, keys):
    """Tracks of one name on several objects are exported as one clip."""
    tracks = (item.animation_data or item.animation_data_create()).nla_tracks
    if clip not in tracks:
        track = tracks.new()
        track.name, track.mute = clip, True
        track.strips.new(clip, 0, bpy.data.actions.new(clip))
    action = tracks[clip].strips[0].action
    path, convert = {
        "move": ("location", lambda value: item.location + Vector(value)),
        "turn": ("rotation_quaternion", lambda value: item.rotation_quaternion @ rotation(value)),
        "scale": ("scale", lambda value: item.scale * triple(value)),
    }[channel]
    values = {seconds: convert(value) for seconds, value in keys.items()}
    for index in range(len(getattr(item, path))):
        curve = action.fcurves.new(path, index=index)
        for seconds, value in values.items():
            key = curve.keyframe_points.insert(seconds * FRAME_RATE, value[index])
            key.interpolation = "LINEAR"
