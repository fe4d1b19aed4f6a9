"""A small modelling kit. Models are drawn in glTF space: metres, y up, the front toward +z and
+x to the right of someone who looks at the front. Angles are degrees."""

from .lettering import text
from .model import animate, around, marker, model, part, place
from .paint import glass, glow, with_material
from .solids import (BACK, FLAT, FORWARD, LEFT, RIGHT, SIDES, UP, ball, box, cylinder, disc, lathe,
                     panel, polygon, prism, ring, slab, spline, torus, tube)
