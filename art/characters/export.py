"""Turns models, skeletons and clips into Blender objects, and those into glTF files."""

import bpy
import numpy
from mathutils import Matrix, Vector

from shapes import GLOW

FPS = 30
TO_BLENDER = Matrix(((1, 0, 0), (0, 0, -1), (0, 1, 0)))

# Blender 3.4's glTF add-on still uses an alias that NumPy 1.24 removed.
numpy.bool = bool


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS


def linear(colour):
    channels = [int(colour[i:i + 2], 16) / 255 for i in (0, 2, 4)]
    return Vector([c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels])


def link(name, data):
    item = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(item)
    return item


def material(name, emission=None, alpha=1.0):
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    result = bpy.data.materials.new(name)
    result.use_nodes = result.use_backface_culling = True
    shader = result.node_tree.nodes["Principled BSDF"]
    colours = result.node_tree.nodes.new("ShaderNodeVertexColor")
    result.node_tree.links.new(colours.outputs["Color"], shader.inputs["Base Color"])
    shader.inputs["Roughness"].default_value = 0.7
    shader.inputs["Alpha"].default_value = alpha
    result.blend_method = "OPAQUE" if alpha == 1 else "BLEND"
    if emission:
        shader.inputs["Emission"].default_value = (*linear(emission), 1)
    return result


def mesh_object(name, model, rig=None, surface=None):
    """The model's faces as one mesh, skinned when a rig is given.

    Vertices are split by colour, because Blender 3.4 exports colours of face corners wrongly.
    """
    indices, vertices, polygons, glowing = {}, [], [], []
    for face in model.faces:
        polygon = []
        for corner in face.corners:
            key = (corner.position.to_tuple(5), corner.normal.to_tuple(3), tuple(corner.weights),
                   face.colour)
            if key not in indices:
                indices[key] = len(vertices)
                vertices.append((corner, face.colour))
            if indices[key] not in polygon:
                polygon.append(indices[key])
        if len(polygon) >= 3:
            polygons.append(polygon)
            glowing.append(face.colour == GLOW)

    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([TO_BLENDER @ corner.position for corner, _ in vertices], [], polygons)
    slots = sorted(set(glowing))
    for glows in slots:
        mesh.materials.append(material("Glow", model.glow) if glows else surface or material("Body"))
    for polygon, glows in zip(mesh.polygons, glowing):
        polygon.use_smooth, polygon.material_index = True, slots.index(glows)
    colours = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "POINT")
    for point, (corner, colour) in zip(colours.data, vertices):
        if colour == GLOW:
            point.color = (*linear(model.glow) * 0.3, 1)
        else:  # Undersides are darker, so that shapes still read in flat light.
            point.color = (*linear(colour) * min(1, 0.92 + 0.3 * corner.normal.y), 1)
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    mesh.use_auto_smooth = True
    mesh.normals_split_custom_set_from_vertices([TO_BLENDER @ c.normal for c, _ in vertices])

    item = link(name, mesh)
    if rig:
        groups = {bone.name: item.vertex_groups.new(name=bone.name) for bone in rig.data.bones}
        for index, (corner, _) in enumerate(vertices):
            for bone, weight in corner.weights.items():
                if weight > 0.001:
                    groups[bone].add([index], weight, "REPLACE")
        item.parent = rig
        item.modifiers.new("Skin", "ARMATURE").object = rig
    return item


def armature(bones):
    """Every bone points up, which leaves every joint of the file unrotated at rest."""
    rig = link("Rig", bpy.data.armatures.new("Rig"))
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    for name, (parent, position) in bones.items():
        bone = rig.data.edit_bones.new(name)
        bone.head = TO_BLENDER @ Vector(position)
        bone.tail = bone.head + Vector((0, 0, 0.05))
        if parent:
            bone.parent = rig.data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


def attach(item, rig, bone):
    """Hangs an object from a bone, with its origin on the joint."""
    item.parent, item.parent_type, item.parent_bone = rig, "BONE", bone
    bpy.context.view_layer.update()
    item.matrix_world = Matrix.Translation(rig.data.bones[bone].head_local)


def animate(rig, clips, solve):
    """Samples each clip; solve(pose) gives bone -> (offset, rotation)."""
    rig.animation_data_create()
    for name, clip in clips.items():
        frames = round(clip.seconds * FPS)
        samples = [solve(clip.pose(frame / frames)) for frame in range(frames + 1)]
        action = bpy.data.actions.new(name)
        for bone in samples[0]:
            offsets, turns = zip(*((s[bone][0], s[bone][1].copy()) for s in samples))
            for before, turn in zip(turns, turns[1:]):
                if turn.dot(before) < 0:
                    turn.negate()
            for path, values in (("location", offsets), ("rotation_quaternion", turns)):
                for axis in range(len(values[0])):
                    curve = action.fcurves.new(f'pose.bones["{bone}"].{path}', index=axis,
                                               action_group=bone)
                    curve.keyframe_points.add(len(values))
                    for frame, (point, value) in enumerate(zip(curve.keyframe_points, values)):
                        point.co, point.interpolation = (frame, value[axis]), "LINEAR"
        track = rig.animation_data.nla_tracks.new()
        track.name, track.mute = name, True
        track.strips.new(name, 0, action)


def strike_pose(rig, bones):
    for name, (offset, turn) in bones.items():
        rig.pose.bones[name].location = offset
        rig.pose.bones[name].rotation_quaternion = turn


def save(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    # Without `export_current_frame`, Blender 3.4 drops the children of what hangs from a bone.
    bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", export_texcoords=False,
                              export_optimize_animation_size=True, export_current_frame=True)
