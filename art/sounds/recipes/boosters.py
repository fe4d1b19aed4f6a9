"""Boosters, ice and portals."""

from studio import foley
from studio import instruments as band
from studio.catalogue import sound
from studio.dsp import (after, between, echo, mix, room, scatter, series, shaped, sine, struck,
                        tremolo, vibrato)
from studio.instruments import play


@sound()
def activate():
    rise = series(0.05, play(band.chip_blip, "D4 A4 D5 F#5 A5 D6", 0.12))
    return room(
        mix(0.6 * foley.whoosh([300, 1200, 5000], 0.4, (0, 0.8, 1, 0)), 0.5 * rise,
            after(0.3, 0.5 * mix(*play(band.chime, "D6 F#6 A6"))),
            after(0.3, 0.3 * foley.sparkle(0.5))), 0.9)


@sound()
def end():
    fall = series(
        0.085,
        [note * 0.85**n for n, note in enumerate(play(band.chip_blip, "D6 A5 F5 D5 A4", 0.16))])
    return room(mix(fall, 0.5 * foley.whoosh([3500, 900, 300], 0.6, (0.6, 1, 0.4, 0))), 0.7)


@sound()
def freeze_spell():
    return room(
        mix(0.8 * foley.whoosh([700, 2500, 6500, 5000], 1.1, (0.3, 1, 0.7, 0.3, 0), 5),
            0.35 * series(0.055, play(band.chime, "A6 E6 D6 A5 E6 A6 D7 E7")),
            0.4 * foley.thump(80, 0.4),
            after(0.25, 0.5 * shaped(foley.crackle(0.9, 260), (0.5, 1, 0)))), 1.5, 0.35)


@sound()
def frozen():
    """Ice closes round a victim, whose teeth chatter."""
    teeth = series(0.062, [foley.click(between(1300, 1600)) * (1 - n / 22) for n in range(18)])
    return room(
        mix(shaped(foley.crackle(0.6, 500), (0.6, 1, 0)), 0.5 * foley.creak([50, 190], 0.45, 1900),
            after(0.35, 0.4 * scatter(6, 0.15, foley.tinkle)), after(0.5, 0.5 * teeth)), 0.7)


@sound()
def thaw():
    return room(
        mix(0.6 * foley.creak([140, 35], 0.25, 1500), after(0.18, 0.7 * foley.shatter(0.4, 14)),
            0.4 * foley.whoosh([5000, 1800, 600], 0.9),
            after(0.4, 0.5 * foley.bubbles(7, 0.7, 900, 2000))), 0.9)


@sound(takes=2)
def ice_hit(take):
    return room(
        mix(0.8 * foley.thump(between(100, 125), 0.16), 0.6 * foley.knock(620, 0.08),
            foley.shatter(0.45, 26)), 0.6, 0.15)


@sound()
def teleport():
    swirl = shaped(sine(vibrato([170, 330, 900, 1900], 1.1, [7, 24], 0.13), 1.1), (0.5, 1, 0.9, 0))
    wind = tremolo(foley.whoosh([250, 900, 4200, 1400], 1.5, (0.4, 1, 0.9, 0.4, 0), 3), [6, 20],
                   0.5)
    return room(
        mix(0.6 * struck(sine([220, 70, 50], 0.5)), 0.35 * echo(swirl, 0.13, 0.4), wind,
            after(0.9, 0.3 * foley.sparkle(0.6))), 1.2, 0.3)
