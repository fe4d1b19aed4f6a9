"""Lights and a camera for portraits and contact sheets. Positions are in glTF space."""

import math

import bpy
from mathutils import Vector

from export import TO_BLENDER, linear, link


def aim(item, position, target):
    item.location = TO_BLENDER @ Vector(position)
    heading = TO_BLENDER @ (Vector(target) - Vector(position))
    item.rotation_euler = heading.to_track_quat("-Z", "Y").to_euler()


def light(rim="9fd0ff", behind=False):
    """A warm key, a cool fill from the sky and a coloured rim."""
    scene = bpy.context.scene
    scene.world = bpy.data.worlds.new("Sky")
    scene.world.color = (0.36, 0.38, 0.5)
    depth = -1 if behind else 1
    for position, colour, strength in (((-2, 2.2, 4 * depth), "fff0dc", 2.6),
                                       ((4, 2, -3 * depth), rim, 5.0)):
        sun = link("Sun", bpy.data.lights.new("Sun", "SUN"))
        sun.data.color, sun.data.energy, sun.data.angle = linear(colour), strength, 0.5
        aim(sun, position, (0, 0, 0))


def camera(position, target, field_of_view):
    """The field of view is vertical, in degrees."""
    item = link("Camera", bpy.data.cameras.new("Camera"))
    item.data.sensor_fit, item.data.clip_start = "VERTICAL", 0.05
    item.data.angle_y = math.radians(field_of_view)
    aim(item, position, target)
    bpy.context.scene.camera = item


def render(path, width, height, samples):
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.max_bounces = samples, 2
    scene.cycles.use_denoising, scene.cycles.filter_width = False, 1.2
    scene.view_settings.view_transform = "Standard"
    scene.render.film_transparent, scene.render.dither_intensity = True, 0
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.render.image_settings.compression = 100
    scene.render.use_stamp_date = scene.render.use_stamp_render_time = False
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
