"""Buttons, rewards, timers and the fanfares that open and close a match. All are in D."""

from studio import foley, voice
from studio import instruments as band
from studio.catalogue import LOOP, sound
from studio.dsp import (after, between, fade, mix, resonate, room, saw, series, sine, struck,
                        vibrato, wrap)
from studio.instruments import hertz, play


def _coin(pitch):
    return mix(band.chime(pitch, 0.1), 0.25 * foley.clang(pitch * 2, 0.15))


@sound()
def click():
    return mix(struck(sine([520, 900, 1000], 0.09)), 0.5 * foley.knock(1400, 0.04))


@sound(takes=3)
def coin(take):
    first, second = [("A5", "D6"), ("B5", "E6"), ("D6", "A6")][take]
    return room(mix(0.6 * _coin(hertz(first)), after(0.07, _coin(hertz(second)))), 0.5, 0.12)


@sound()
def key():
    return room(
        mix(0.7 * foley.jingle(), after(0.08, series(0.07, play(band.chime, "D5 A5 D6 F#6 A6"))),
            after(0.3, 0.3 * foley.sparkle(0.6))), 1.0)


@sound()
def coins_get():
    shower = [
        mix(_coin(hertz(note)) * between(0.5, 1), 0.3 * foley.jingle(0.07, 2))
        for note in ("D6 A6 F#6 B6 E6 A6 D7 F#6 B6 A6 E7 D7 " * 2).split()
    ]
    return room(series(0.065, shower), 0.5, 0.12)


@sound(LOOP)
def count_coins():
    return wrap(
        series(0.0625,
               [struck(_coin(hertz(note))[:9000]) for note in ("D6 F#6 A6 F#6 " * 4).split()]), 1.0)


@sound()
def count_task():
    return room(
        mix(0.5 * foley.knock(700), *play(band.marimba, "D5"),
            after(0.04, 0.7 * mix(*play(band.chime, "A5 D6")))), 0.4, 0.1)


@sound()
def count_catch():
    return room(
        mix(0.7 * foley.thump(120, 0.15), 0.5 * band.snare(), *play(band.pizzicato, "D4 A4"),
            after(0.04, band.marimba(hertz("F5"), 0.1))), 0.4, 0.1)


@sound()
def result():
    return room(
        mix(0.4 * foley.whoosh([500, 3000], 0.3),
            after(0.15, series(0.08, play(band.music_box, "D5 F5 A5 E6"))),
            after(0.15, 0.5 * band.upright_bass(hertz("D3"), 0.8))), 1.3, 0.3)


@sound()
def win():
    """The minor key of the menu's theme turns major at last."""
    lead_in = series(0.12, play(band.brass, "A3 D4 F4", 0.09))
    steps = series(0.24,
                   [mix(*play(band.brass, chord, 0.17)) for chord in ("Bb3 F4 Bb4", "C4 G4 C5")])
    home = mix(0.6 * mix(*play(band.brass, "D3 A3 F#4 A4 D5", 0.9)), 0.7 * foley.thump(73, 0.5),
               0.3 * band.cymbal(), 0.4 * series(0.06, play(band.chime, "D5 F#5 A5 D6 F#6 A6 D7")),
               after(0.3, 0.2 * foley.sparkle(0.9)))
    return room(mix(lead_in, after(0.36, 0.6 * steps), after(0.84, home)), 1.3, 0.25)


@sound()
def lose():

    def muted(note, seconds, sag=1.0):
        pitch = vibrato([hertz(note), hertz(note), hertz(note) * sag], seconds, 6,
                        [0, 0.025 * seconds])
        return fade(resonate(saw(pitch, seconds), [450, 1300, 800, 450], 2.5), 0.03, 0.1)

    slump = series(
        0.3, [muted("A3", 0.28),
              muted("F3", 0.28),
              muted("Eb3", 0.28),
              muted("D3", 1.1, 0.93)])
    doom = mix(0.2 * fade(mix(*play(band.organ, "D2 D3 F3 A3", 1.3)), 0.02, 0.9),
               0.5 * band.bell(hertz("D4"), 1), 0.5 * foley.thump(58, 0.5))
    return room(mix(slump, after(0.9, doom)), 1.5, 0.25)


@sound()
def closing_chime():
    """The public-address system announces closing time, and its last note goes sour."""
    return room(
        series(
            0.27,
            play(band.vibraphone, "D6 A5 F5", 0.7) +
            [mix(*play(band.vibraphone, "G#4 D5", 1.2)) * 0.8]), 2.0, 0.45)


@sound()
def lights_out():
    breakers = series(0.27, [
        mix(foley.thump(pitch, 0.35), 0.6 * foley.clang(pitch * 3, 0.3)) for pitch in (82, 73, 62)
    ])
    dread = mix(0.5 * band.bell(hertz("D3"), 1), 0.3 * mix(*play(band.strings, "D2 D3 A3", 1.2)),
                0.45 * voice.growl("uoau", [60, 78, 55], 1.4))
    return room(mix(breakers, after(0.8, dread)), 1.8, 0.35)


@sound()
def timer_ending():
    """Eleven seconds of clockwork, with a pip on each that climbs toward the end."""
    ticks = series(
        0.5,
        [foley.knock((1250, 900)[index % 2], 0.07) * (0.6 + index / 55) for index in range(22)])
    pips = series(1.0, [
        band.marimba(hertz(note), 0.2) * (0.25 + index * 0.035)
        for index, note in enumerate("D5 D5 D5 D5 D5 E5 F5 G5 G#5 A5 C#6".split())
    ])
    hurry = after(8.25, series(0.5, [0.5 * foley.knock(1500, 0.05) for _ in range(6)]))
    return room(mix(ticks, pips, hurry), 0.4, 0.12)


@sound()
def time_up():
    hammer = series(0.042, [foley.clang((1175, 1397)[index % 2], 0.5) for index in range(20)])
    return room(mix(0.5 * hammer, band.bell(hertz("D4"), 1), 0.6 * foley.thump(70, 0.3)), 1.0)
