"""Clips as functions of time. A pose maps the names of controls to three numbers each."""

import math
from collections import namedtuple

from mathutils import Vector

Clip = namedtuple("Clip", "seconds pose")  # pose(t) for t from 0 to 1.


def wave(t, cycles=1, lag=0.0):
    return math.sin(math.tau * (t * cycles - lag))


def ease(t):
    return t * t * (3 - 2 * t)


def pose(**controls):
    """A pose; a control named without a side sets the left and the right one alike."""
    result = {}
    for name, value in controls.items():
        value = Vector(value if isinstance(value, tuple) else (value, 0, 0))
        for key in ("Left" + name.title(), "Right" + name.title()) if name.islower() else (name,):
            result[key] = value
    return result


def read(controls, name):
    return controls.get(name, Vector())


def add(*poses):
    names = {name for controls in poses for name in controls}
    return {name: sum((read(controls, name) for controls in poses), Vector()) for name in names}


def keyed(keys, lags=None):
    """Eases through (t, pose) keys.

    `lags` delays the controls whose names end in its keys, so that they trail the body. The delay
    fades toward both ends of the clip, which therefore stay exactly on their keys.
    """
    names = {name for _, controls in keys for name in controls}

    def sample(name, t):
        lag = next((lag for end, lag in (lags or {}).items() if name.endswith(end)), 0)
        t -= lag * min(1, 6 * t, 6 * (1 - t))
        for (start, first), (end, second) in zip(keys, keys[1:]):
            if t <= end:
                return read(first, name).lerp(read(second, name), ease((t - start) / (end - start)))
        return read(keys[-1][1], name)

    return lambda t: {name: sample(name, t) for name in names}
