"""What happens to a drawing before export: centring, dropping buried faces, baking soft shade."""

from math import cos, sin, sqrt
from typing import NamedTuple

from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import normal as face_normal

RAY_COUNT = 24
REACH = 0.35  # Metres within which other surfaces cast shade.
DARKEST = 0.5
GOLDEN_ANGLE = 2.39996
RAYS = [Vector((cos(i * GOLDEN_ANGLE) * sqrt((i + 0.5) / RAY_COUNT),
                sin(i * GOLDEN_ANGLE) * sqrt((i + 0.5) / RAY_COUNT),
                sqrt(1 - (i + 0.5) / RAY_COUNT))) for i in range(RAY_COUNT)]


class Corner(NamedTuple):
    point: int
    normal: tuple
    colour: tuple  # Linear.


def bounds(nodes):
    """The centre and size of the box round the nodes."""
    points = [point for node in nodes for point in node.points]
    low, high = (Vector(map(pick, zip(*points))) for pick in (min, max))
    return (low + high) / 2, high - low


def centre_on_footprint(drawing):
    centre, _ = bounds([drawing.body])
    shift = Matrix.Translation((-centre.x, 0, -centre.z))
    for node in drawing.nodes:
        node.points = [shift @ point for point in node.points]
        node.interiors = [lambda point, test=test, back=shift.inverted(): test(back @ point)
                          for test in node.interiors]
        if node is not drawing.body:
            node.frame = shift @ node.frame


def drop_buried_faces(node, on_floor):
    def is_buried(face):
        corners = [node.points[i] for i in face.corners]
        lift = face_normal(corners) * 0.001
        lifted = [corner + lift for corner in corners]
        if on_floor and all(point.y < 0 for point in lifted):
            return True
        return any(all(map(contains, lifted)) for contains in node.interiors)

    node.faces = [face for face in node.faces if not is_buried(face)]


def shaded_corners(node, on_floor):
    """Yields the corners of each face, darker in creases and toward the floor."""
    opaque = [face.corners for face in node.faces if face.paint.material != "glass"]
    tree = BVHTree.FromPolygons(node.points, opaque)
    normals = [face_normal([node.points[i] for i in face.corners]) for face in node.faces]
    shared = {}
    for face, normal in zip(node.faces, normals):
        for i in face.corners:
            shared[i] = shared.get(i, Vector()) + normal

    def shade(point, normal):
        aim = normal.to_track_quat("Z", "Y")
        start = point + normal * 0.02
        hits = sum(tree.ray_cast(start, aim @ ray, REACH)[0] is not None for ray in RAYS)
        rise = min(1, 0.7 + 0.35 * max(point.y, 0)) if on_floor else 1
        return (1 - (1 - DARKEST) * hits / RAY_COUNT) * rise

    for face, flat_normal in zip(node.faces, normals):
        centre = sum((node.points[i] for i in face.corners), Vector()) / len(face.corners)
        corners = []
        for i in face.corners:
            normal = shared[i].normalized() if face.smooth else flat_normal
            point = node.points[i] if face.smooth else node.points[i].lerp(centre, 0.15)
            unshaded = face.paint.material in ("glow", "glass", "fading")
            light = 1 if unshaded else shade(point, normal) * face.light
            colour = tuple(min(1, channel * light) for channel in face.paint.linear())
            corners.append(Corner(i, tuple(normal), colour))
        yield corners
