"""The list of all clips. A recipe joins it through the `sound` decorator."""

import zlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

ONE_SHOT, LOOP, MUSIC = "one-shot", "loop", "music"
OUTPUT = Path(__file__).resolve().parents[3] / "content" / "sounds"


@dataclass
class Clip:
    path: str
    kind: str
    recipe: Callable

    @property
    def file(self):
        return OUTPUT / f"{self.path}.ogg"

    def render(self):
        """Seeded by the path, so a rebuild gives the same sound and each take differs."""
        np.random.seed(zlib.crc32(self.path.encode()))
        return self.recipe()


CLIPS = {}


def sound(kind=ONE_SHOT, takes=1):
    """Files a recipe as <module>/<function>. One with several takes is given the take's index."""

    def register(recipe):
        path = f"{recipe.__module__.split('.')[-1]}/{recipe.__name__}"
        if takes == 1:
            CLIPS[path] = Clip(path, kind, recipe)
        else:
            for take in range(takes):
                name = f"{path}_{take + 1}"
                CLIPS[name] = Clip(name, kind, lambda take=take: recipe(take))
        return recipe

    return register
