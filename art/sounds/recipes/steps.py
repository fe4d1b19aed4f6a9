"""Footsteps: a heel, then a sole."""

from studio import foley
from studio.catalogue import sound
from studio.dsp import after, between, lowpass, mix, room


def _shoe(roll, hardness):
    pitch = between(0.88, 1.14)
    heel = mix(0.7 * foley.thump(105 * pitch, 0.08), 0.6 * foley.knock(330 * pitch, 0.06),
               hardness * foley.burst(600, 3800, 0.06))
    sole = mix(0.35 * foley.knock(480 * pitch, 0.04), 0.3 * foley.burst(1000, 5000, 0.1, 0.008))
    return room(mix(heel, after(roll * between(0.85, 1.15), sole)), 0.35, 0.14, 3500)


@sound(takes=4)
def walk(take):
    return lowpass(_shoe(0.06, 0.45), 4200)


@sound(takes=4)
def run(take):
    scuff = 0.07 * foley.squeak([1500, between(1900, 2400)], 0.05)
    return mix(_shoe(0.028, 0.9), after(0.04, scuff * (take % 2)))


@sound(takes=4)
def walk_water(take):
    return room(
        mix(0.25 * foley.thump(between(100, 125), 0.08),
            lowpass(foley.splash(between(0.36, 0.44)), 4500)), 0.4, 0.15)


@sound(takes=4)
def run_water(take):
    return room(
        mix(0.4 * foley.thump(between(110, 140), 0.08), 0.5 * foley.burst(900, 6000, 0.06),
            foley.splash(between(0.27, 0.33))), 0.4, 0.15)


@sound(takes=4)
def hunter(take):
    pitch = between(0.9, 1.1)
    stamp = mix(foley.thump(62 * pitch, 0.3), 0.7 * foley.knock(190 * pitch, 0.14),
                0.45 * foley.burst(250, 1600, 0.14))
    drag = mix(0.16 * foley.hiss(500, 2500, 0.2), 0.07 * foley.jingle(0.1, 3))
    return room(mix(stamp, after(0.07, drag)), 0.55, 0.2, 2500)
