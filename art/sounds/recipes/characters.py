"""Voices and blows. Victims squeak and the hunter growls; nobody sounds really hurt."""

from studio import foley, voice
from studio.catalogue import sound
from studio.dsp import after, between, mix, room, sine, struck, vibrato


def _breath(seconds, size):
    inward = voice.whisper("@e", seconds * 0.42, (0, 0.7, 1, 0), size * 0.9)
    outward = voice.whisper("a@u", seconds * 0.52, (0.2, 1, 0.75, 0.45, 0), size)
    return mix(0.55 * inward, after(seconds * 0.46, outward))


@sound(takes=4)
def breath(take):
    return _breath(between(0.8, 1.0), between(0.88, 1.02))


@sound()
def crowd_gasp():
    gasps = [
        after(
            between(0, 0.16),
            mix(voice.whisper("@ae", between(0.35, 0.5), (0, 0.8, 1, 0), size),
                0.2 * voice.sing("@a", [260 / size, 400 / size], 0.3, (0, 1, 0), size)))
        for size in (0.75, 0.85, 0.95, 1.05)
    ]
    panting = [after(between(0.75, 1.1), 0.5 * _breath(0.9, size)) for size in (0.8, 0.9, 1.0)]
    return room(mix(*gasps, *panting), 0.8)


@sound(takes=4)
def shout(take):
    vowels, pitches, seconds = [("uaaa", [400, 680, 700, 640, 480], 0.7),
                                ("eiii", [560, 860, 900, 820], 0.42),
                                ("uoaou", [330, 520, 600, 540, 350], 0.75),
                                ("iaaa", [470, 760, 690, 620, 560], 0.6)][take]
    return room(
        voice.sing(vowels, vibrato(pitches, seconds, 9, [0, 0.05]), seconds, size=0.82, breath=0.2),
        0.7, 0.18)


@sound(takes=3)
def hurt(take):
    vowels, pitches = [("aau", [520, 600, 340]), ("oou", [400, 430, 250]), ("eai", [480, 700,
                                                                                    520])][take]
    return room(voice.sing(vowels, pitches, 0.3, (0.9, 1, 0.8, 0), 0.85, 0.25), 0.4, 0.12)


@sound(takes=3)
def attack(take):
    lash = foley.whoosh([400, 1100, 3200], 0.12, (0, 0.7, 1))
    smack = mix(foley.thump(between(85, 105), 0.2), 0.9 * foley.burst(700, 5000, 0.08),
                0.5 * foley.squelch([1500, 500], 0.16))
    snarl = voice.growl(("ao", "ea", "oa")[take], [between(95, 120), 135, 75], 0.5,
                        (0.8, 1, 0.7, 0))
    return room(mix(0.7 * lash, 0.6 * snarl, after(0.09, smack)), 0.5, 0.15)


@sound(takes=3)
def body_fall(take):

    def bump(pitch):
        return mix(foley.thump(pitch, 0.2), 0.6 * foley.knock(pitch * 2.7, 0.09),
                   0.45 * foley.burst(300, 2200, 0.13))

    pitch = between(72, 90)
    boing = struck(sine(vibrato([200, 300], 0.35, 22, 0.12), 0.35))
    return room(
        mix(bump(pitch), 0.25 * boing, after(between(0.15, 0.19), 0.55 * bump(pitch * 1.2)),
            after(0.29, 0.25 * bump(pitch * 1.5))), 0.45, 0.15)
