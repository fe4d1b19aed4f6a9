"""The primitives. Solids stand on `at`; balls, rings and flat shapes are centred on it.
Where a colour is a list, it repeats along the shape."""

from itertools import product
from math import cos, pi, radians, sin

from mathutils import Vector

from .model import Face, current, transform, triple
from .paint import as_paint

SIDES = (-1, 1)
# Turns that lay an upright solid along an axis.
FORWARD, LEFT, RIGHT = (90, 0, 0), (0, 0, 90), (0, 0, -90)
# Turns for flat shapes, which otherwise face the front: face up, face down, face the back.
UP, FLAT, BACK = (-90, 0, 0), (90, 0, 0), 180

BEVEL_LIGHT = 1.2
CREASE = radians(52)


def _add(points, faces, at, turn, scale=1):
    drawing = current()
    matrix = drawing.placement @ transform(at, turn, scale)
    first = len(drawing.node.points)
    drawing.node.points += [matrix @ Vector(point) for point in points]
    for face in faces:
        face.corners = [first + corner for corner in face.corners]
        if matrix.is_negative:
            face.corners.reverse()
        drawing.node.faces.append(face)
    return matrix


def _pick(colour, index):
    return as_paint(colour[index % len(colour)] if isinstance(colour, list) else colour)


def _wound_outward(points, corners):
    """Orders the corners of a face of a convex solid that is centred on the origin."""
    a, b, c = (points[corner] for corner in corners[:3])
    return corners if (b - a).cross(c - a).dot(a) > 0 else corners[::-1]


def box(colour, at, size, bevel=0.03, turn=0, taper=(1, 1)):
    """A bevelled box. `taper` scales the width and depth of its top."""
    half = Vector(size) / 2
    bevel = min(bevel, min(half) * 0.7)
    paint = as_paint(colour)
    points, index = [], {}
    for signs, axis in product(product(SIDES, repeat=3), range(3)):
        index[signs, axis] = len(points)
        points.append(Vector([signs[i] * (half[i] - (i != axis) * bevel) for i in range(3)]))

    def corner(axis, along, u, v, side):
        signs = [0, 0, 0]
        signs[axis], signs[(axis + 1) % 3], signs[(axis + 2) % 3] = along, u, v
        return index[tuple(signs), (axis + side) % 3]

    square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    sides = [[corner(axis, along, u, v, 0) for u, v in square]
             for axis, along in product(range(3), SIDES)]
    edges = [[corner(axis, along, u, v, side) for along, side in ((-1, 1), (1, 1), (1, 2), (-1, 2))]
             for axis, (u, v) in product(range(3), square)]
    edges += [[index[signs, axis] for axis in range(3)] for signs in product(SIDES, repeat=3)]
    faces = [Face(_wound_outward(points, side), paint) for side in sides]
    if bevel > 0:
        faces += [Face(_wound_outward(points, edge), paint, light=BEVEL_LIGHT) for edge in edges]
    for point in points:
        point.y += half.y
        point.x *= 1 + (taper[0] - 1) * point.y / size[1]
        point.z *= 1 + (taper[1] - 1) * point.y / size[1]
    inverse = _add(points, faces, at, turn).inverted()

    def contains(point):
        local = inverse @ point - Vector((0, half.y, 0))
        gaps = sorted(half[i] - abs(local[i]) for i in range(3))
        return gaps[0] > -1e-5 and gaps[0] + gaps[1] >= bevel - 1e-5

    if taper == (1, 1) and paint.material == "plain":
        current().node.interiors.append(contains)


def slab(colour, at, size, turn=0, taper=(1, 1)):
    """A box without bevels, at a quarter of the triangles."""
    box(colour, at, size, 0, turn, taper)


def polygon(colour, at, outline, turn=0):
    """One face toward the front, from (x, y) corners listed anticlockwise."""
    _add([(x, y, 0) for x, y in outline], [Face(range(len(outline)), as_paint(colour))], at, turn)


def panel(colour, at, size, turn=0):
    x, y = size[0] / 2, size[1] / 2
    polygon(colour, at, [(-x, -y), (x, -y), (x, y), (-x, y)], turn)


def _circle(sides):
    return [(cos(2 * pi * (i + 0.5) / sides), sin(2 * pi * (i + 0.5) / sides))
            for i in range(sides)]


def disc(colour, at, radius, sides=8, turn=0):
    width, height = radius if isinstance(radius, tuple) else (radius, radius)
    polygon(colour, at, [(x * width, y * height) for x, y in _circle(sides)], turn)


def prism(colour, at, outline, depth, turn=0):
    """An anticlockwise (x, y) outline, made `depth` thick about its own plane."""
    count, paint = len(outline), as_paint(colour)
    points = [(x, y, z * depth / 2) for z in (1, -1) for x, y in outline]
    faces = [Face(range(count), paint), Face(range(2 * count - 1, count - 1, -1), paint)]
    faces += [Face([i, count + i, count + (i + 1) % count, (i + 1) % count], paint)
              for i in range(count)]
    _add(points, faces, at, turn)


def lathe(colour, at, profile, sides=8, turn=0, scale=1, striped=False, crease=CREASE):
    """Spins (radius, height) points about the upright. Going up the outside faces outward.
    Listed colours follow the profile, or go round when `striped`."""
    points, faces = [], []

    def add_ring(radius, height):
        first = len(points)
        if radius == 0:
            points.append((0, height, 0))
            return [first] * sides
        points.extend((x * radius, height, -z * radius) for x, z in _circle(sides))
        return list(range(first, first + sides))

    upper, heading = None, None
    for step, (start, end) in enumerate(zip(profile, profile[1:])):
        direction = Vector(end) - Vector(start)
        lower = upper if upper and heading.angle(direction) < crease else add_ring(*start)
        upper, heading = add_ring(*end), direction
        for i in range(sides):
            j = (i + 1) % sides
            corners = list(dict.fromkeys((lower[i], lower[j], upper[j], upper[i])))
            faces.append(Face(corners, _pick(colour, i if striped else step), sides > 4))
    _add(points, faces, at, turn, scale)


def cylinder(colour, at, radius, height, top=None, sides=8, turn=0):
    top = radius if top is None else top
    lathe(colour, at, [(radius, 0), (top, height)], sides, turn)
    matrix = transform(at, turn)
    for cap, y, facing in ((radius, 0, -1), (top, height, 1)):
        if cap > 0:
            rim = [matrix @ Vector((x * cap, y, -z * cap)) for x, z in _circle(sides)]
            _add(rim[::facing], [Face(range(sides), _pick(colour, 0))], (0, 0, 0), 0)


def ball(colour, at, radius, sides=8, rings=4, turn=0, striped=False):
    """A sphere, or an egg when `radius` has three sizes."""
    arc = [(sin(pi * i / rings), -cos(pi * i / rings)) for i in range(1, rings)]
    lathe(colour, at, [(0, -1), *arc, (0, 1)], sides, turn, triple(radius), striped, pi)


def torus(colour, at, radius, thickness, sides=12, rings=5, turn=0):
    """A lying ring. Listed colours go round it."""
    profile = [(radius + x * thickness, y * thickness) for x, y in _circle(rings)]
    lathe(colour, at, profile + profile[:1], sides, turn, striped=True, crease=pi)


def ring(colour, at, inner, outer, sides=12):
    """A flat ring toward the front."""
    lathe(colour, at, [(outer, 0), (inner, 0)], sides, FORWARD, striped=True)


def spline(points, steps=2):
    """A smooth curve through the points, with `steps` pieces between each two."""
    knots = [Vector(point) for point in (points[0], *points, points[-1])]
    curve = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in (step / steps for step in range(steps)):
            curve.append(b + ((c - a) * t + (2 * a - 5 * b + 4 * c - d) * t ** 2
                              + (3 * b - a - 3 * c + d) * t ** 3) / 2)
    return curve + [knots[-1]]


def tube(colour, path, radius, tip=None, sides=5, striped=False, capped=True, inward=False):
    """A rod along a path, narrowing to `tip` at its end, or with a list of radii, one for each
    point. An `inward` one is seen from inside."""
    path = [Vector(point) for point in path]
    last = len(path) - 1
    radii = radius
    if not isinstance(radius, list):
        radii = [radius + ((tip or radius) - radius) * step / last for step in range(last + 1)]
    points, across = [], None
    for step, centre in enumerate(path):
        before = (centre - path[max(step - 1, 0)]).normalized()
        after = (path[min(step + 1, last)] - centre).normalized()
        heading = (before + after).normalized()
        if across is None:
            across = Vector((1, 0, 0) if abs(heading.x) < 0.9 else (0, 1, 0))
        across = (across - heading * across.dot(heading)).normalized()
        points += [centre + (across * x + heading.cross(across) * y) * radii[step]
                   for x, y in _circle(sides)]
    faces = []
    for step, i in product(range(last), range(sides)):
        a, b = step * sides + i, step * sides + (i + 1) % sides
        corners = [a, a + sides, b + sides, b] if inward else [a, b, b + sides, a + sides]
        faces.append(Face(corners, _pick(colour, i if striped else step), True))
    _add(points, faces, (0, 0, 0), 0)
    if capped:
        for rim, step in ((points[:sides][::-1], 0), (points[-sides:], last - 1)):
            _add(rim, [Face(range(sides), _pick(colour, step))], (0, 0, 0), 0)
