"""The scanner, the exit door, the things that victims repair, and the rooms they stand in."""

from studio import foley, voice
from studio import instruments as band
from studio.catalogue import LOOP, sound
from studio.dsp import (after, bandpass, bed, between, echo, fade, harmonics, mix, noise, normal,
                        overdrive, resonate, room, round_the_loop, saw, scatter, series, shaped,
                        sine, struck, tremolo, vibrato, wander, wrap)
from studio.instruments import play


def _hum(seconds):
    """Mains hum. It loops after any whole number of fiftieths of a second."""
    return normal(harmonics(100, seconds, [1, 0.6, 0.7, 0.3, 0.35, 0.15, 0.2, 0.1, 0.12, 0.05]))


def _clunk(pitch):
    return mix(foley.thump(pitch, 0.18), 0.7 * foley.clang(pitch * 3.3, 0.2), 0.5 * foley.click())


def _spin_down(pitch, seconds):
    return shaped(saw([pitch, pitch * 0.5, pitch * 0.25, pitch * 0.12], seconds, 12),
                  (1, 0.8, 0.5, 0))


def _cork():
    return mix(struck(sine([260, 700, 900], 0.1)), 0.4 * foley.burst(800, 3000, 0.02))


@sound(LOOP)
def scanner():
    beam = harmonics(vibrato(294, 2.0, 4, 0.03), 2.0, [1, 0.4, 0.3, 0.1])
    pips = series(0.125, play(band.chip_blip, "D5 A5 D6 A5 E5 A5 E6 A5 " * 2, 0.08))
    sweep = bed(lambda seconds: resonate(noise(seconds), 2200 + 900 * sine(2, seconds), 8), 2.0)
    return 0.3 * tremolo(beam, 8, 0.5) + 0.25 * wrap(room(pips, 0.3), 2.0) + 0.25 * sweep


@sound()
def scanner_done():
    return room(
        mix(series(0.08, play(band.chime, "A5 D6 F#6")), 0.5 * foley.click(),
            0.4 * series(0.08, play(band.chip_blip, "A4 D5 F#5", 0.1)),
            after(0.26, mix(*play(band.chime, "A6 D6")))), 0.8)


@sound()
def door_open():
    return room(
        mix(0.4 * foley.jingle(0.1, 4), after(0.04, 0.8 * _clunk(120)),
            after(0.1, 0.8 * foley.creak([70, 260, 380, 170], 0.6, 620)),
            after(0.1, 0.35 * foley.whoosh([300, 900, 400], 0.6)),
            after(0.66, 0.6 * foley.knock(140, 0.2))), 1.0, 0.25)


@sound()
def train_door():
    slide = shaped(foley.rumble(0.8, 600) + 0.3 * saw([90, 150, 130], 0.8), (0, 1, 1, 0.5))
    return room(
        mix(0.45 * series(0.2, play(band.vibraphone, "G5 D5", 0.3)),
            0.5 * foley.burst(2000, 9000, 0.9, 0.02), after(0.15, 0.5 * slide),
            after(0.92, 0.6 * _clunk(90))), 1.2, 0.25)


@sound(LOOP)
def electric_hum():
    sparks = mix(
        0.5 * foley.crackle(4.0, 45),
        *(after(moment, 0.8 * foley.zap(between(0.15, 0.35))) for moment in (0.5, 1.7, 2.0, 3.3)))
    return 0.13 * round_the_loop(lambda hum: bandpass(overdrive(hum, 3), 90, 3000),
                                 _hum(4.0)) + wrap(sparks, 4.0)


@sound()
def electric_off():
    return room(
        mix(0.8 * foley.zap(0.3), after(0.08, _clunk(110)), after(0.1, 0.5 * _spin_down(400, 0.8))),
        0.6)


@sound()
def power_down():
    return room(
        mix(0.5 * foley.creak([40, 90], 0.14, 900), after(0.12, _clunk(75)),
            after(0.14, 0.55 * _spin_down(700, 1.6)), after(0.14, 0.4 * _spin_down(233, 1.6))), 1.2,
        0.3)


@sound()
def crystal():
    return room(
        mix(foley.shatter(0.6, 36), 0.5 * foley.knock(420, 0.1),
            after(0.05, 0.25 * series(0.06, play(band.chime, "D6 A6 E7")))), 1.0, 0.25)


@sound()
def birds():

    def wings():
        gap = between(0.075, 0.1)
        return series(
            gap,
            [foley.whoosh([500, 1500, 600], gap, (0, 1, 0.3, 0), 1.2) * 0.85**n for n in range(12)])

    chirps = scatter(7, 1.0, lambda: shaped(sine([between(2300, 2900), 3900, 2800], 0.07),
                                            (0, 1, 0)))
    return room(
        mix(wings(), after(0.11, wings()), after(0.26, 0.7 * wings()), after(0.1, 0.4 * chirps)))


@sound()
def cleaning():
    sprays = series(0.24, [foley.hiss(3000, 10000, 0.18, (1, 0.9, 0)) for _ in range(2)])
    wipes = [
        mix(foley.whoosh([900, 2400][::way], 0.26, sharpness=1.3),
            after(0.08, 0.3 * foley.squeak([between(950, 1100), 1500][::way], 0.13)))
        for way in (1, -1) * 3
    ]
    return room(mix(0.6 * sprays, after(0.55, series(0.28, wipes))), 0.4, 0.12)


@sound()
def idol():
    return room(mix(0.4 * foley.squeak([1100, 1600], 0.12),
                    after(0.1, series(0.09, play(band.chime, "D5 A5 D6"))),
                    after(0.2, 0.4 * foley.sparkle(0.7))), 1.0, 0.25)


@sound()
def bottles_clink():
    return room(series(0.07, [foley.tinkle(1300, 2600) for _ in range(7)]), 0.5)


@sound()
def bottles_topple():
    clatter = scatter(14, 0.8, lambda: foley.knock(between(450, 1100), 0.08))
    return room(mix(0.4 * foley.whoosh([500, 1400], 0.2), after(0.18, foley.thump(150, 0.12)),
                    after(0.18, 0.7 * clatter)), 0.6)


@sound()
def cuckoo():
    call = series(0.2, play(band.flute, "F#5 D5", 0.16))
    return room(mix(0.5 * series(0.05, [foley.click() for _ in range(3)]),
                    after(0.15, series(0.6, [call, call]))), 0.6)


@sound()
def toy_giggle():
    return room(mix(0.5 * _cork(), after(0.08, series(0.1, play(band.music_box, "A5 D6 F#6 D6 A6")))),
                0.7)


@sound()
def hoop():
    return room(mix(0.4 * foley.whoosh([400, 1100, 600], 0.45), after(0.5, 0.5 * foley.clang(310, 0.3)),
                    after(0.55, 0.5 * foley.hiss(2000, 7000, 0.25)),
                    after(0.7, 0.5 * series(0.08, play(band.chip_blip, "D5 A5 D6", 0.1)))), 0.6)


@sound()
def lantern():
    return room(mix(0.5 * foley.creak([120, 300], 0.15, 1400), after(0.1, foley.clang(620, 0.4)),
                    after(0.12, 0.5 * foley.whoosh([300, 900, 500], 0.4))), 0.6)


@sound()
def teddy():
    return room(mix(0.6 * foley.squeak([700, 1150, 900], 0.22),
                    after(0.25, series(0.13, play(band.music_box, "D5 F#5 A5")))), 0.6)


@sound()
def wardrobe():
    return room(mix(0.5 * foley.creak([90, 320], 0.15, 520), after(0.14, foley.knock(110, 0.25)),
                    after(0.14, foley.thump(70)), after(0.3, 0.4 * foley.click(1500))), 0.7)


@sound()
def burning():
    return room(mix(foley.whoosh([200, 1100, 400], 1.1, (0, 1, 0.6, 0.3, 0), 1.0),
                    0.6 * shaped(normal(foley.crackle(1.3)), (0.6, 1, 0.8, 0))), 0.4, 0.12)


@sound()
def slime_pull():
    return room(
        mix(foley.squelch([300, 700, 1700], 0.45), 0.4 * foley.creak([30, 140], 0.4, 420),
            after(0.42, _cork()), after(0.46, 0.5 * foley.squelch([1300, 400], 0.2))), 0.4, 0.15)


@sound()
def camera():
    servo = shaped(bandpass(saw([330, 520, 500], 0.35), 600, 4000), (0.5, 1, 1, 0.3))
    return room(
        mix(0.8 * foley.knock(380), 0.5 * foley.zap(0.14), after(0.14, 0.6 * servo),
            after(0.52, series(0.06, [foley.click(2600), foley.click(1800)])),
            after(0.68, 0.3 * series(0.11, play(band.chip_blip, "A6 A6", 0.08)))), 0.4, 0.12)


@sound()
def keyboard():

    def keystroke():
        return mix(foley.knock(between(700, 1100), 0.035), 0.5 * foley.knock(260, 0.04),
                   after(0.05, 0.4 * foley.click(between(2000, 2800))))

    strokes = [
        after(between(0, 0.04),
              keystroke() * between(0.5, 1) * (n % 7 != 5)) for n in range(20)
    ]
    return room(mix(series(0.095, strokes), after(2.0, foley.knock(330, 0.07))), 0.3, 0.1)


@sound()
def radio():
    static = shaped(noise(1.0) * (0.7 + 0.3 * wander(20, 1.0)), (0.8, 1, 0.9, 0.3))
    whistle = shaped(sine([2400, 700, 1700, 400], 0.9), (0, 1, 1, 0))
    tune = series(0.15, play(band.clarinet, "A4 D5 F5", 0.15) + play(band.clarinet, "A5", 0.6))
    return room(
        mix(
            0.6 * foley.click(),
            bandpass(overdrive(mix(static, 0.25 * whistle, after(0.85, 0.7 * tune)), 1.8), 450,
                     3200)), 0.3, 0.1)


@sound(LOOP)
def shelves_rattle():
    bumps = scatter(30, 4.0, lambda: foley.knock(between(170, 420), 0.1), dying=False)
    scratches = scatter(7, 4.0, lambda: foley.creak([between(25, 45), 90], 0.4, 900), dying=False)
    paper = scatter(10, 4.0, lambda: foley.hiss(2000, 7000, 0.2), dying=False)
    return wrap(room(mix(bumps, 0.6 * scratches, 0.2 * paper), 0.5), 4.0)


@sound()
def shelves_shut():
    slide = shaped(foley.rumble(0.28, 900) + 0.4 * foley.creak([60, 150], 0.28, 500), (0.4, 1, 1))
    return room(
        mix(0.5 * slide, after(0.25, mix(_clunk(85), 0.8 * foley.knock(210, 0.16))),
            after(0.3, 0.3 * scatter(6, 0.3, lambda: foley.knock(between(400, 800), 0.05)))))


@sound()
def tentacle():
    squeal = voice.sing("ieu",
                        vibrato([480, 760, 520, 220], 0.65, 15, 0.08),
                        0.65,
                        size=1.1,
                        breath=0.3)
    return room(mix(foley.squelch([1600, 900, 300], 0.7), 0.5 * squeal, after(0.6, 0.5 * _cork())),
                0.6)


@sound(LOOP)
def valve_leak():
    steam = bed(
        lambda seconds: bandpass(noise(seconds), 1800, 7500) *
        (0.8 + 0.2 * wander(9, seconds)) + 0.1 * resonate(noise(seconds), 2900 + 150 * wander(
            2, seconds), 30), 4.0)
    return steam + 0.22 * wrap(foley.bubbles(60, 4.0, 500, 1900, dying=False), 4.0)


@sound()
def valve_shut():
    turns = series(0.27, [
        mix(foley.squeak([pitch, pitch * 1.35, pitch * 1.2], 0.2),
            0.5 * foley.creak([60, 110], 0.2, 800)) for pitch in (760, 860, 990)
    ])
    return room(
        mix(0.6 * foley.hiss(1800, 7500, 0.9, (1, 0.8, 0.5, 0)), 0.5 * turns,
            after(0.82, mix(0.7 * _clunk(110), 0.4 * foley.clang(310, 0.7)))))


@sound()
def pipe_flush():
    glugs = series(0.14, [foley.bubble(170 + 26 * n) for n in range(11)])
    return room(
        mix(0.7 * foley.squelch([400, 1200], 0.35), after(0.2, 0.8 * glugs),
            0.5 * foley.whoosh([350, 800, 1500, 700], 2.0, (0, 1, 1, 0.7, 0), 3),
            after(0.3, 0.4 * foley.bubbles(45, 1.6, dying=False))), 0.7, 0.25)


@sound(takes=2)
def duck(take):
    pitch = (1050, 1200)[take]
    return room(
        mix(foley.squeak([pitch * 0.8, pitch * 1.25, pitch * 1.3, pitch * 1.1], 0.17),
            after(0.2, 0.7 * foley.squeak([pitch * 1.45, pitch * 1.2, pitch * 0.85], 0.24))), 0.5)


@sound()
def stash():
    scrape = foley.hiss(500, 3500, 0.22, (0.5, 1, 0.6)) * (0.6 + 0.4 * wander(120, 0.22))
    return room(
        mix(0.6 * scrape, after(0.2, foley.knock(900, 0.12)), after(0.29, 0.5 * foley.knock(1150)),
            after(0.34, 0.5 * series(0.075, play(band.music_box, "E5 G5 B5 E6"))),
            after(0.55, 0.2 * foley.sparkle(0.4))), 0.9)


def _button(notes):
    return room(
        mix(foley.knock(520, 0.05), 0.5 * foley.thump(150, 0.07), after(0.07, 0.5 * foley.click()),
            after(0.08, 0.5 * series(0.11, play(band.chip_blip, notes, 0.2)))), 0.4, 0.12)


@sound()
def button_red():
    return _button("B4 E4")


@sound()
def button_blue():
    return _button("E5 B5")


@sound()
def ring_inflate():
    puffs = series(
        0.3,
        [foley.whoosh([900 + 300 * n, 1900 + 400 * n], 0.27, (0.2, 1, 0.8, 0)) for n in range(3)])
    return room(
        mix(puffs, after(0.2, 0.55 * foley.creak([70, 170, 480], 0.85, 850)),
            after(0.65, 0.3 * foley.squeak([700, 1500], 0.4))), 0.4, 0.12)


@sound()
def ring_pop():
    flutter = tremolo(shaped(saw([330, 420, 240, 110], 0.55, 14), (1, 0.8, 0.6, 0)), [38, 20], 0.9)
    return room(
        mix(overdrive(mix(foley.burst(200, 9000, 0.14), 0.8 * foley.thump(130, 0.13)), 3),
            after(0.08, 0.3 * flutter)), 0.9, 0.25)


@sound(LOOP)
def locker_monster():
    bangs = [
        after(
            moment,
            mix(foley.clang(between(130, 190), 0.45), 0.7 * foley.thump(80, 0.15)) *
            between(0.5, 1)) for moment in (0.2, 0.48, 0.72, 2.1, 2.35, 3.6, 3.8, 4.05)
    ]
    grumbles = series(
        1.6, [voice.growl("uou", [65, between(80, 105), 60], 1.5, size=1.6) for _ in range(3)])
    return wrap(room(mix(*bangs, after(0.6, 0.5 * echo(grumbles, 0.009, 0.6))), 0.6), 5.0)


@sound()
def locker_shut():
    yelp = voice.growl("aiu", [130, 260, 180], 0.26, (0.7, 1, 0.5), 1.1)
    return room(
        mix(0.5 * yelp, 0.4 * foley.squelch([1400, 400], 0.25),
            after(0.32, mix(foley.clang(150, 0.8), 0.6 * foley.clang(370, 0.4), foley.thump(80))),
            after(0.5, 0.5 * foley.click(1500))), 0.8)


@sound()
def water_slide():
    rush = foley.hiss(500, 6000, 1.4, (0, 1, 0.9, 0.6, 0)) * (0.75 + 0.25 * wander(30, 1.4))
    return room(
        mix(0.6 * foley.squelch([400, 1400], 0.22), after(0.2, _cork()), after(0.22, 0.7 * rush),
            after(0.26, 0.7 * foley.splash(0.7)),
            after(0.3, 0.35 * foley.bubbles(40, 1.2, 400, 2200))), 1.0, 0.25)


@sound()
def portal_close():
    suck = mix(foley.reverse(foley.burst(300, 5000, 0.36)),
               0.5 * fade(sine(vibrato([1100, 500, 120], 0.36, 24, 0.1), 0.36), 0.03, 0.02))
    return room(
        mix(suck, after(0.35, mix(foley.thump(65, 0.45), 0.7 * _cork())),
            after(0.4, 0.2 * foley.sparkle(0.5, 8))), 1.3, 0.3)


@sound(LOOP)
def empty_rooms():
    """Ventilation, strip lights and a building settling."""
    air = bed(lambda seconds: foley.rumble(seconds, 500) * (0.85 + 0.15 * wander(0.7, seconds)),
              12.0)
    distant = mix(after(2, foley.creak([25, 60, 35], 1.1, 420)), after(6.5, foley.knock(160, 0.2)),
                  after(6.9, 0.6 * foley.knock(150, 0.2)), after(9.5, 0.5 * foley.zap(0.25)))
    return air + 0.06 * _hum(12.0) + 0.3 * wrap(room(distant, 2.5, 0.9, 2500), 12.0)


@sound(LOOP)
def empty_halls():
    """A draught through a tiled hall, and drips."""
    wind = bed(
        lambda seconds: resonate(noise(seconds), 480 + 190 * wander(0.5, seconds), 7) + 0.5 * foley.
        rumble(seconds), 12.0)
    drips = scatter(14, 12.0, lambda: foley.bubble(between(900, 2100)), dying=False)
    return wind + 0.35 * wrap(room(drips, 2.8, 0.8), 12.0)
