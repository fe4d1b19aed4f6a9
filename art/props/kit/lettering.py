"""Sign lettering made of flat strokes."""

from mathutils import Vector

from .model import place
from .solids import polygon

# Each word is one stroke through xy points of a grid 2 wide and 4 high.
GLYPHS = {
    "A": "0003142320 0121", "B": "0004142312211000 0212", "C": "24040020",
    "D": "00041423211000", "E": "24040020 0212", "F": "240400 0212", "G": "240400202212",
    "H": "0004 2024 0222", "I": "1014 0020 0424", "J": "24200001",
    "K": "0004 240220", "L": "040020",
    "M": "00042420 1412", "N": "00042024", "O": "0004242000", "P": "0004242202",
    "R": "0004242202 1220", "S": "240402222000", "T": "1014 0424", "U": "04002024",
    "V": "041024", "W": "04002024 1012", "X": "0024 0420", "Y": "041224 1210", "Z": "04240020",
    "0": "0004242000", "1": "031410", "2": "042422020020", "3": "04242000 1222",
    "4": "040222 2420", "5": "240402222000", "7": "042410", "9": "220204242000", "!": "1412 1010",
    "?": "0314231211 1010", "<": "220213 0211", ">": "022213 2211", " ": "",
}
ADVANCE = 3.3
WEIGHT = 0.36


def text(colour, at, words, height, turn=0):
    """Capitals centred on `at`, toward the front."""
    with place(at, turn, height / (4 + 2 * WEIGHT)):
        for column, letter in enumerate(words):
            offset = Vector(((column - (len(words) - 1) / 2) * ADVANCE - 1, -2))
            for stroke in GLYPHS[letter].split():
                knots = [Vector((int(x), int(y))) + offset
                         for x, y in zip(stroke[::2], stroke[1::2])]
                for start, end in zip(knots, knots[1:]):
                    _stroke(colour, start, end)


def _stroke(colour, start, end):
    along = (end - start).normalized() * WEIGHT if end != start else Vector((WEIGHT, 0))
    across = Vector((-along.y, along.x))
    if along.x and along.y:
        along *= 0.4
    start, end = start - along, end + along
    polygon(colour, (0, 0, 0), [start - across, end - across, end + across, start + across])
