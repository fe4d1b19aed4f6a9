"""The model being drawn: its nodes, its clips and the current placement."""

from contextlib import contextmanager
from dataclasses import dataclass, field
from math import radians
from typing import Callable

from mathutils import Euler, Matrix, Vector

from .paint import Paint

ORIGIN = (0, 0, 0)


@dataclass
class Face:
    corners: list  # Indices into the node's points, anticlockwise from outside.
    paint: Paint
    smooth: bool = False
    light: float = 1.0


@dataclass
class Node:
    name: str
    parent: "Node"
    frame: Matrix  # The pivot in model space.
    pose: Matrix = field(default_factory=Matrix)  # Turns the node once it has been drawn.
    hidden: bool = False
    points: list = field(default_factory=list)  # In model space.
    faces: list = field(default_factory=list)
    interiors: list = field(default_factory=list)  # Tests of whether a point is inside a solid.


@dataclass
class Recipe:
    draw: Callable
    mount: str
    solid: tuple
    serves: str


class Drawing:
    def __init__(self):
        self.body = Node("body", None, Matrix())
        self.nodes = [self.body]
        self.node = self.body
        self.placement = Matrix()
        self.clips = {}  # Clip name -> [(node name, channel, keys)].


recipes = []
_drawing = None


def current():
    return _drawing


def draw(recipe):
    global _drawing
    _drawing = Drawing()
    recipe.draw()
    return _drawing


def model(mount="floor", solid=None, serves=""):
    """Declares a function that draws the model of its own name.

    A "floor" model is centred on its footprint and is as solid as its bounds, unless `solid` gives
    a size round the origin. "wall", "ceiling" and "free" models stay as drawn and have no collider.
    """
    def declare(function):
        recipes.append(Recipe(function, mount, solid, serves))
        return function
    return declare


def triple(value):
    return Vector((value,) * 3 if isinstance(value, (int, float)) else value)


def rotation(turn):
    """One number turns about y; three roll about z, then pitch about x, then turn about y."""
    angles = (0, turn, 0) if isinstance(turn, (int, float)) else turn
    return Euler([radians(angle) for angle in angles], "ZXY").to_quaternion()


def transform(at=ORIGIN, turn=0, scale=1):
    return Matrix.LocRotScale(Vector(at), rotation(turn), triple(scale))


@contextmanager
def place(at=ORIGIN, turn=0, scale=1):
    """Moves, turns and scales whatever is drawn inside."""
    outer = _drawing.placement
    _drawing.placement = outer @ transform(at, turn, scale)
    yield
    _drawing.placement = outer


def around(count, at=ORIGIN, start=0):
    """Repeats a loop's body at even turns about the upright through `at`."""
    for index in range(count):
        with place(at, start + 360 * index / count):
            yield index


@contextmanager
def part(name, pivot=ORIGIN, turn=0, scale=1, pose=0, hidden=False):
    """Puts what is drawn inside into a node of its own, without moving it.

    `turn` and `scale` set the axes that child parts move along. `pose` leaves the finished part
    turned: a door is drawn shut and posed ajar. `hidden` lists it as one that starts inactive.
    """
    outer = _drawing.node
    parent = None if outer is _drawing.body else outer
    frame = transform(ORIGIN, turn, scale)
    if parent:
        frame = parent.frame @ frame
    frame.translation = _drawing.placement @ Vector(pivot)
    _drawing.node = Node(name, parent, frame, transform(ORIGIN, pose), hidden)
    _drawing.nodes.append(_drawing.node)
    yield
    _drawing.node = outer


def marker(name, at, turn=0):
    """An empty node: a place for an effect, a light or a target."""
    with part(name, at, turn):
        pass


def animate(clip, node, **channels):
    """Keys a node's `move`, `turn` or `scale` as {seconds: value}, relative to how it rests."""
    for channel, keys in channels.items():
        _drawing.clips.setdefault(clip, []).append((node, channel, keys))
