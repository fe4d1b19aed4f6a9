"""What a hunter gives off as it walks. None falls silent: players steer away by ear."""

from studio import foley, voice
from studio import instruments as band
from studio.catalogue import LOOP, sound
from studio.dsp import (after, bed, between, echo, lowpass, mix, normal, room, saw, scatter, series,
                        shaped, tremolo, vibrato, wander, wrap)
from studio.instruments import hertz, play

SECONDS = 8.0


def _drone(note, edge=600):
    """Two slowly beating tones and a rumble."""
    pitch = hertz(note)
    return normal(
        bed(
            lambda seconds: lowpass(
                saw(pitch, seconds, 14) + 0.6 * saw(pitch * 1.012, seconds, 14), edge) + 0.5 * foley
            .rumble(seconds), SECONDS))


def _loop(drone, *layers):
    return 0.2 * drone + wrap(room(mix(*layers), 0.9, 0.25), SECONDS)


def _chuckle(pitch, syllables, vowel="o", size=1.25):
    return series(0.19, [
        voice.sing(vowel + "@", [pitch * 1.1 * 0.95**n, pitch * 0.9 * 0.95**n], 0.15,
                   (0.4, 1, 0.7, 0), size, 0.5, 0.04) * 0.9**n for n in range(syllables)
    ])


def _snore(pitch):
    return mix(0.4 * voice.whisper("uo@", 1.2, size=1.3),
               after(1.3, voice.growl("aou", [pitch, pitch * 1.15, pitch * 0.8], 1.7)))


@sound(LOOP)
def offices():
    """Grumbling, a ring of keys and a pocket watch."""
    return _loop(_drone("C2"), 0.7 * _snore(66), after(4, 0.7 * _snore(58)),
                 0.22 * series(1.0, [foley.jingle(0.2, 7) for _ in range(8)]),
                 0.25 * series(0.5, [foley.knock((1150, 850)[n % 2], 0.05) for n in range(16)]))


@sound(LOOP)
def mall():
    """A wind-up toy: its key, its bent tune and its laugh."""
    tune = [
        band.music_box(hertz(note) * between(0.985, 1.015), 0.4)
        for note in "A5 E5 C5 E5 D#5 E5 C6 B5 A5 E5 C5 E5 F5 D#5 E5 G#4".split()
    ]
    winding = series(0.055, [foley.click(between(1500, 1800)) for _ in range(9)])
    return _loop(_drone("A1"), 0.26 * series(0.5, tune), after(0.1, 0.3 * winding),
                 after(4.1, 0.3 * winding), after(1.7, 0.8 * _chuckle(150, 5)),
                 after(5.6, 0.7 * _chuckle(230, 6, "e", 1.05)))


@sound(LOOP)
def water_park():
    """Something that lives in the drains."""
    gargles = [
        tremolo(voice.growl(vowels, [70, 105, 62], 2.0), 11 + 4 * wander(5, 2.0), 0.8)
        for vowels in ("uoau", "oauo")
    ]
    return _loop(_drone("E2", 420), after(0.4, 0.8 * series(4, gargles)),
                 0.4 * foley.bubbles(130, SECONDS, 180, 800, dying=False),
                 0.3 * series(1.0, [foley.squelch([400, 1200, 500], 0.3) for _ in range(8)]),
                 0.2 * scatter(9, SECONDS, lambda: foley.bubble(between(1400, 2300)), dying=False))


@sound(LOOP)
def subway():
    """Half engine, half arcade cabinet, with a conductor's whistle."""
    chuffs = series(
        0.25, [foley.burst(350, 2600, 0.3, 0.012) * (1, 0.4, 0.6, 0.4)[n % 4] for n in range(32)])
    whistle = shaped(mix(*(band.flute(hertz(note), 1.3) for note in ("G4", "Bb4", "C#5"))),
                     (0, 1, 1, 0.8, 0))
    bleeps = echo(series(0.085, play(band.chip_blip, "G5 D5 Bb4 C#5 G4", 0.08)), 0.25, 0.35)
    return _loop(_drone("G1", 750), 0.5 * chuffs, after(1.0, 0.2 * whistle),
                 0.25 * series(1.0, [foley.clang(240, 0.2) for _ in range(8)]),
                 after(3.5, 0.16 * bleeps), after(7.0, 0.16 * bleeps),
                 after(4.6, 0.6 * voice.growl("oau", [62, 84, 55], 1.7)))


@sound(LOOP)
def heartbeat():
    return _loop(_drone("D2"), 0.6 * series(0.8, [foley.heartbeat() for _ in range(10)]),
                 after(0.3, 0.5 * series(4, [_snore(52), _snore(56)])))


@sound(LOOP)
def moth():
    """Dusty wings, and whispering."""

    def syllable():
        vowels = ("ai", "eo", "ua", "ie")[int(between(0, 4))]
        return mix(0.3 * foley.hiss(4000, 8000, between(0.06, 0.16)),
                   after(0.07, voice.whisper(vowels, between(0.15, 0.35), size=between(0.9, 1.3))))

    wings = [
        tremolo(foley.whoosh([260, 620, 300], 2.4, (0, 1, 0.9, 0)), [13, 21, 12]) for _ in range(4)
    ]
    moan = voice.sing("uoou", vibrato([147, 220, 208, 139], 2.6, 5, 0.025), 2.6, (0, 1, 0.9, 0),
                      1.1, 0.35)
    return _loop(_drone("D2"), 0.3 * scatter(24, SECONDS, syllable, dying=False),
                 0.9 * series(2.0, wings), after(3, 0.3 * moan))


@sound(LOOP)
def sundae():
    """An ice-cream van's jingle, melting."""
    notes = "D5 F#5 A5 F#5 B5 A5 F#5 D5 D5 F5 G#5 F5 Bb5 G#5 F5 C#5".split()
    jingle = [band.chime(hertz(note) * 0.9975**index, 0.4) for index, note in enumerate(notes)]
    dollops = [foley.squelch([1100, 350], 0.35) for _ in range(8)]
    return _loop(
        _drone("D2"), 0.3 * series(0.5, jingle), after(0.25, 0.4 * series(1.0, dollops)),
        after(2.4, 0.7 * series(
            4, [_chuckle(120, 4, "u", 1.4), _chuckle(135, 5, "u", 1.4)])))
