"""The palette and the few drawing habits that make all interface pictures look related."""

import math
from contextlib import contextmanager
from pathlib import Path

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "pictures" / "ui"

INK = "#150e33"
# Each ramp is (light, middle, dark).
AMBER = ("#ffe07a", "#ffa726", "#c2611a")
GREEN = ("#a4f070", "#43bf4d", "#1f7a45")
RED = ("#ff8f80", "#ec4458", "#9c1f4a")
BLUE = ("#86e3ff", "#3597f0", "#2353b5")
VIOLET = ("#b49cff", "#7657e6", "#43309e")
GREY = ("#b1aecb", "#7e7a9f", "#4d4970")
WHITE = ("#ffffff", "#d9d3f7", "#9d94d1")
NIGHT = ("#3c2f88", "#281e63", "#1b1448")


def rgba(colour, alpha=1.0):
    """Turns "#rrggbb" or "#rrggbbaa" into four numbers."""
    parts = [int(colour[i : i + 2], 16) / 255 for i in range(1, len(colour), 2)] + [1.0]
    return parts[0], parts[1], parts[2], parts[3] * alpha


class Picture:
    """A drawing `width` x `height` units large, y down, saved at `density` pixels a unit.

    Shape methods add to the current path and return the picture; fill, stroke and erase use it up.
    """

    def __init__(self, width, height, density=2, oversample=3):
        self.size = (round(width * density), round(height * density))
        self.scale = density * oversample
        self.surface = cairo.ImageSurface(
            cairo.FORMAT_ARGB32, self.size[0] * oversample, self.size[1] * oversample
        )
        self.context = cairo.Context(self.surface)
        self.context.scale(self.scale, self.scale)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)

    def box(self, x, y, width, height, radius=0):
        radius = min(radius, width / 2, height / 2)
        left, right, top, bottom = x + radius, x + width - radius, y + radius, y + height - radius
        self.context.new_sub_path()
        for i, centre in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self.context.arc(*centre, radius, i * math.pi / 2, (i + 1) * math.pi / 2)
        self.context.close_path()
        return self

    def oval(self, x, y, radius, radius_y=None):
        with self.placed(x, y):
            self.context.scale(radius, radius_y or radius)
            self.context.new_sub_path()
            self.context.arc(0, 0, 1, 0, math.tau)
            self.context.close_path()
        return self

    def arc(self, x, y, radius, start, end):
        self.context.new_sub_path()
        self.context.arc(x, y, radius, math.radians(start), math.radians(end))
        return self

    def path(self, text):
        """Adds an outline written with the absolute SVG commands M, L, C and Z."""
        context = self.context
        commands = {
            "M": (2, context.move_to),
            "L": (2, context.line_to),
            "C": (6, context.curve_to),
            "Z": (0, context.close_path),
        }
        for letter in commands:
            text = text.replace(letter, f" {letter} ")
        words = text.split()
        while words:
            if words[0] in commands:
                count, command = commands[words.pop(0)]
            command(*(float(words.pop(0)) for _ in range(count)))
        return self

    def star(self, x, y, outer, inner, points=5):
        self.context.new_sub_path()
        for i in range(points * 2):
            radius, angle = (inner if i % 2 else outer), i * math.pi / points
            self.context.line_to(x + radius * math.sin(angle), y - radius * math.cos(angle))
        self.context.close_path()
        return self

    def _use(self, colour):
        """A colour is "#rrggbb", or a ramp whose first two shades run down the path."""
        if isinstance(colour, str):
            self.context.set_source_rgba(*rgba(colour))
            return
        _, top, _, bottom = self.context.path_extents()
        gradient = cairo.LinearGradient(0, top, 0, bottom + 0.01)
        gradient.add_color_stop_rgba(0, *rgba(colour[0]))
        gradient.add_color_stop_rgba(1, *rgba(colour[1]))
        self.context.set_source(gradient)

    def fill(self, colour, soften=0, edge=0):
        """`soften` rounds the corners by growing the shape; `edge` puts an ink line round it."""
        if edge:
            self._use(INK)
            self.context.set_line_width(2 * (soften + edge))
            self.context.stroke_preserve()
        self._use(colour)
        if soften:
            self.context.set_line_width(2 * soften)
            self.context.stroke_preserve()
        self.context.fill()

    def stroke(self, colour, width, edge=0):
        if edge:
            self._use(INK)
            self.context.set_line_width(width + 2 * edge)
            self.context.stroke_preserve()
        self._use(colour)
        self.context.set_line_width(width)
        self.context.stroke()

    def erase(self):
        self.context.set_operator(cairo.OPERATOR_CLEAR)
        self.context.fill()
        self.context.set_operator(cairo.OPERATOR_OVER)

    def glow(self, x, y, radius, colour, squash=1.0):
        with self.placed(x, y):
            self.context.scale(1, squash)
            gradient = cairo.RadialGradient(0, 0, 0, 0, 0, radius)
            for i in range(13):
                gradient.add_color_stop_rgba(i / 12, *rgba(colour, (1 - i / 12) ** 2))
            self.context.set_source(gradient)
            self.context.paint()

    @contextmanager
    def placed(self, x, y, degrees=0, scale=1):
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(degrees))
        self.context.scale(scale, scale)
        yield
        self.context.restore()

    @contextmanager
    def clipped(self):
        """Keeps what is drawn meanwhile inside the current path."""
        self.context.save()
        self.context.clip()
        yield
        self.context.restore()

    def _pixels(self):
        """Premultiplied BGRA, shared with the surface."""
        self.surface.flush()
        shape = (self.surface.get_height(), self.surface.get_width(), 4)
        return np.ndarray(shape, np.uint8, self.surface.get_data())

    def _put_under(self, cover, colour):
        pixels = self._pixels()
        red, green, blue, alpha = rgba(colour)
        room = (255 - pixels[..., 3]) * cover * alpha
        pixels += (room[..., None] * np.array([blue, green, red, 1])).astype(np.uint8)
        self.surface.mark_dirty()

    def outline(self, width, drop=0, colour=INK):
        """Draws a line round everything so far, thicker by `drop` underneath."""
        distance = ndimage.distance_transform_edt(self._pixels()[..., 3] < 128)
        cover = np.clip(width * self.scale - distance + 1, 0, 1)
        for _ in range(round(drop * self.scale)):
            cover[1:] = np.maximum(cover[1:], cover[:-1])
        self._put_under(cover, colour)

    def shadow(self, blur, drop, colour="#07041a90"):
        cover = ndimage.shift(self._pixels()[..., 3] / 255, (drop * self.scale, 0), order=0)
        self._put_under(ndimage.gaussian_filter(cover, blur * self.scale), colour)

    def save(self, name):
        pixels = np.ascontiguousarray(self._pixels()[..., [2, 1, 0, 3]])
        image = Image.frombytes("RGBa", pixels.shape[1::-1], pixels.tobytes())
        pixels = np.array(image.resize(self.size, Image.BOX).convert("RGBA"))
        # Clear pixels take their neighbours' colour, so that filtering leaves no dark fringe.
        _, nearest = ndimage.distance_transform_edt(pixels[..., 3] < 8, return_indices=True)
        pixels[..., :3] = pixels[nearest[0], nearest[1], :3]
        image = Image.fromarray(pixels[..., :3] if pixels[..., 3].min() == 255 else pixels)
        file = OUTPUT / f"{name}.png"
        file.parent.mkdir(parents=True, exist_ok=True)
        image.save(file, optimize=True)
