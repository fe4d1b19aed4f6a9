"""A small modelling kit: coloured, weighted faces made from lathes, tubes, boxes and decals.

Everything is in glTF space: metres, +x the character's left, +y up, +z forward.
"""

import math
from collections import namedtuple
from contextlib import contextmanager

import bmesh
from mathutils import Euler, Matrix, Vector

Corner = namedtuple("Corner", "position normal weights")
Face = namedtuple("Face", "corners colour")

GLOW = "glow"  # Given as a colour, puts the face in the model's emissive material.
DECAL_LIFT = 0.003
SIDED_BONES = ("UpperArm", "LowerArm", "Hand", "UpperLeg", "LowerLeg", "Foot", "Finger", "Thumb")


def rotation(pitch=0, yaw=0, roll=0):
    """Degrees: pitch tips the top forward, yaw turns left, roll tips the top to the right."""
    return Euler([math.radians(a) for a in (pitch, yaw, roll)], "ZXY").to_quaternion()


def oval(x, y, rx, ry=None, sides=10, tilt=0):
    """An outline for a decal or a plate."""
    turn = Matrix.Rotation(math.radians(tilt), 2)
    angles = [math.tau * (i + 0.5) / sides for i in range(sides)]
    points = [turn @ Vector((rx * math.sin(a), (ry or rx) * math.cos(a))) for a in angles]
    return [(x + p.x, y + p.y) for p in points]


def bar(x, y, width, height, tilt=0):
    """A rectangular outline about its centre."""
    return oval(x, y, width / math.sqrt(2), height / math.sqrt(2), 4, tilt)


def bowl(x, y, rx, depth, tilt=0, steps=5):
    """Half an oval hanging from y: a smile, a glaring eye or, with a negative depth, a frown."""
    turn = Matrix.Rotation(math.radians(tilt), 2)
    angles = [math.pi * i / steps for i in range(steps + 1)]
    points = [turn @ Vector((rx * math.cos(a), -depth * math.sin(a))) for a in angles]
    return [(x + p.x, y + p.y) for p in points]


def graded(axis, *stops):
    """Skin weights that pass from bone to bone along an axis; stops are (coordinate, bone)."""

    def weights(position):
        value = position[axis]
        if value <= stops[0][0]:
            return {stops[0][1]: 1.0}
        for (start, first), (end, second) in zip(stops, stops[1:]):
            if value <= end:
                return _mix_weights({first: 1.0}, {second: 1.0}, (value - start) / (end - start))
        return {stops[-1][1]: 1.0}

    return weights


def _mix_weights(a, b, t):
    return {bone: a.get(bone, 0) * (1 - t) + b.get(bone, 0) * t for bone in {**a, **b}}


def _counter_clockwise(outline):
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))
    return outline if area > 0 else outline[::-1]


def _normal(points):
    total = Vector()
    for a, b in zip(points[1:], points[2:]):
        total += (a - points[0]).cross(b - points[0])
    return total.normalized()


def _flat_pieces(corners, normal):
    """Splits a twisted quad now, so that decals follow the triangles that will be drawn."""
    twist = abs((corners[1].position - corners[0].position).dot(normal))
    if len(corners) == 4 and twist > 0.0003:
        return [corners[:3], corners[2:] + corners[:1]]
    return [corners]


def _clip(corners, distance):
    """The part of a polygon where distance(position) is positive."""
    kept = []
    for a, b in zip(corners, corners[1:] + corners[:1]):
        from_a, from_b = distance(a.position), distance(b.position)
        if from_a > 0:
            kept.append(a)
        if (from_a > 0) != (from_b > 0):
            t = from_a / (from_a - from_b)
            kept.append(Corner(a.position.lerp(b.position, t),
                               a.normal.lerp(b.normal, t).normalized(),
                               _mix_weights(a.weights, b.weights, t)))
    return kept


class Model:
    """Collects faces. Each shape returns its own, so that decals can be laid on it."""

    def __init__(self, glow="ffffff", decal_lift=DECAL_LIFT):
        self.faces = []
        self.glow = glow
        self._decal_lift = decal_lift
        self._frame = Matrix.Identity(4)
        self._bone = None
        self._side = ""

    def triangle_count(self):
        return sum(len(face.corners) - 2 for face in self.faces)

    @contextmanager
    def at(self, position=(0, 0, 0), turn=(0, 0, 0), bone=None, scale=1):
        """Moves the frame in which shapes are given. A bone is a name or `graded` weights."""
        saved = self._frame, self._bone
        self._frame = self._frame @ Matrix.LocRotScale(position, rotation(*turn), [scale] * 3)
        self._bone = bone or self._bone
        yield
        self._frame, self._bone = saved

    def on(self, bone):
        return self.at(bone=bone)

    def both(self):
        """Runs a loop's body for the left side (+1), then mirrored for the right (-1)."""
        saved = self._frame, self._side
        for sign, side in ((1, "Left"), (-1, "Right")):
            self._frame, self._side = saved[0] @ Matrix.Diagonal((sign, 1, 1, 1)), side
            yield sign
        self._frame, self._side = saved

    def lathe(self, profile, colour, sides=8, square=2.0, crease=55):
        """Rings (y, rx[, rz[, z]]) from bottom to top; a list of colours gives one to each band.

        `square` above 2 flattens the rings toward a rounded rectangle.
        """
        def bulge(value):
            return math.copysign(abs(value) ** (2 / square), value)

        angles = [math.tau * (i + 0.5) / sides for i in range(sides)]
        rings = []
        for y, rx, *rest in profile:
            rz = rest[0] if rest else rx
            z = rest[1] if len(rest) > 1 else 0
            ring = [Vector((rx * bulge(math.sin(a)), y, z + rz * bulge(math.cos(a))))
                    for a in angles]
            rings.append(ring if rx else ring[:1])
        return self._skin(rings, colour, crease)

    def ball(self, centre, radii, colour, sides=8, bands=4, turn=(0, 0, 0), square=2.0):
        rx, ry, rz = radii if isinstance(radii, tuple) else [radii] * 3
        profile = []
        for band in range(bands + 1):
            angle = math.pi * band / bands
            width = round(math.sin(angle), 6) ** (2 / square)
            profile.append((-ry * math.cos(angle), rx * width, rz * width))
        with self.at(centre, turn):
            return self.lathe(profile, colour, sides, square, crease=80)

    def tube(self, path, radius, colour, sides=6, closed=False, crease=75):
        """A tube through points; the radius and the colour may be lists."""
        points = [Vector(p) for p in path]
        radii = radius if isinstance(radius, list) else [radius] * len(points)
        rings, frame, heading = [], rotation(), Vector((0, 1, 0))
        for i, (point, size) in enumerate(zip(points, radii)):
            before = points[i - 1] if i or closed else point
            after = points[(i + 1) % len(points)] if i + 1 < len(points) or closed else point
            tangent = ((after - point).normalized() + (point - before).normalized()).normalized()
            frame, heading = heading.rotation_difference(tangent) @ frame, tangent
            angles = [math.tau * (k + 0.5) / sides for k in range(sides if size else 1)]
            rings.append([point + frame @ Vector((math.sin(a), 0, math.cos(a))) * size
                          for a in angles])
        return self._skin(rings, colour, crease, closed)

    def hoop(self, centre, radius, thickness, colour, steps=10, sides=4, turn=(0, 0, 0)):
        """A ring that lies flat until it is turned."""
        path = [(x, 0, z) for x, z in oval(0, 0, radius, sides=steps)]
        with self.at(centre, turn):
            return self.tube(path, thickness, colour, sides, closed=True, crease=95)

    def box(self, centre, size, colour, bevel=0.0, turn=(0, 0, 0)):
        solid = bmesh.new()
        bmesh.ops.create_cube(solid, size=1, matrix=Matrix.Diagonal((*size, 1)))
        if bevel:
            bmesh.ops.bevel(solid, geom=solid.edges[:], offset=bevel, affect="EDGES")
        solid.verts.index_update()
        points = [vertex.co.copy() for vertex in solid.verts]
        polygons = [([vertex.index for vertex in face.verts], colour) for face in solid.faces]
        solid.free()
        with self.at(centre, turn):
            return self._add(points, polygons, crease=20)

    def plate(self, outline, z, thickness, colour):
        """An outline in x and y, given thickness along z."""
        outline = _counter_clockwise(outline)
        rings = [[Vector((x, y, z + side * thickness / 2)) for x, y in outline] for side in (-1, 1)]
        return self._skin(rings, colour, crease=50)

    def decal(self, surface, outline, colour, layer=1):
        """Paints a convex outline on those faces of a shape that look along the frame's +z."""
        outline = _counter_clockwise(outline)
        to_frame = self._frame.inverted()
        facing = (self._frame.to_3x3() @ Vector((0, 0, 1))).normalized()
        for face in surface:
            if _normal([c.position for c in face.corners]).dot(facing) < 0.1:
                continue
            corners = face.corners
            for a, b in zip(outline, outline[1:] + outline[:1]):
                start, edge = Vector(a), Vector(b) - Vector(a)
                corners = _clip(corners, lambda p: edge.cross((to_frame @ p).xy - start) - 1e-8)
            if len(corners) >= 3:
                lift = self._decal_lift * layer
                self.faces.append(Face([c._replace(position=c.position + c.normal * lift)
                                        for c in corners], colour))

    def _skin(self, rings, colour, crease, closed=False):
        points, loops = [], []
        sides = max(len(ring) for ring in rings)
        for ring in rings:
            loops.append([len(points) + i % len(ring) for i in range(sides)])
            points += ring
        colours = colour if isinstance(colour, list) else [colour]
        polygons = []
        bands = list(zip(loops, loops[1:] + (loops[:1] if closed else [])))
        for band, (low, high) in enumerate(bands):
            for i in range(sides):
                quad = dict.fromkeys((low[i - 1], low[i], high[i], high[i - 1]))
                polygons.append((list(quad), colours[band % len(colours)]))
        if not closed and len(rings[0]) > 1:
            polygons.append((loops[0][::-1], colours[0]))
        if not closed and len(rings[-1]) > 1:
            polygons.append((loops[-1], colours[(len(bands) - 1) % len(colours)]))
        return self._add(points, polygons, crease)

    def _add(self, points, polygons, crease):
        points = [self._frame @ point for point in points]
        if self._frame.is_negative:
            polygons = [(indices[::-1], colour) for indices, colour in polygons]
        normals = [_normal([points[i] for i in indices]) for indices, _ in polygons]
        around = [[] for _ in points]
        for (indices, _), normal in zip(polygons, normals):
            for i in indices:
                around[i].append(normal)
        limit = math.cos(math.radians(crease))
        faces = []
        for (indices, colour), normal in zip(polygons, normals):
            corners = []
            for i in indices:
                smooth = sum((n for n in around[i] if n.dot(normal) > limit), Vector())
                corners.append(Corner(points[i], smooth.normalized(), self._weights(points[i])))
            faces += [Face(piece, colour) for piece in _flat_pieces(corners, normal)]
        self.faces += faces
        return faces

    def _weights(self, position):
        if self._bone is None:
            return {}
        weights = self._bone(position) if callable(self._bone) else {self._bone: 1.0}
        return {self._side + bone if bone.startswith(SIDED_BONES) else bone: weight
                for bone, weight in weights.items()}
