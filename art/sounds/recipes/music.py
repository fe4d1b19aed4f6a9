"""The menu's theme and a loop for each chapter."""

from studio import foley
from studio import instruments as band
from studio.catalogue import MUSIC, sound
from studio.dsp import between, echo, mix, room
from studio.score import Score


@sound(MUSIC)
def menu():
    """A music-box waltz in D minor; a ghost takes over the second half."""
    score = Score(
        138, 3, """Dm Dm Gm Dm  Bb Gm A7 A7  Dm Dm Gm Dm  Bb A7 Dm Dm
                             Gm C7 F Bb  Gm Dm E7 A7  Gm C7 F Bb  Eb A7 Dm A7""")
    tune = """A4 D5 F5 | A5:1.5 G#5:.5 A5 | Bb5 G5 D5 | F5:2 D5 |
              D5 F5 Bb5 | A5:1.5 G5:.5 D5 | E5 C#5:.5 D5:.5 E5 | A4:2 r |
              A4 D5 F5 | A5:1.5 G#5:.5 A5 | D6 Bb5 G5 | A5:2 F5 |
              F5:.5 G5:.5 F5 D5 | E5:.5 F5:.5 E5 C#5 | D5:3 | r A5:.5 G#5:.5 A5"""
    answer = """Bb5:2 D5 | E5:2 G5 | A5:2 C5 | D5:2 F5 | G5:1.5 A5:.5 Bb5 | A5 F5 D5 |
                G#5:2 B5 | A5:3 | Bb5:2 D6 | C6:2 G5 | A5:2 C6 | Bb5:2 F5 |
                G5:1.5 F5:.5 Eb5 | E5 G5 C#5 | D5:3 | r:3"""
    second_half = range(16, 32)
    score.part(band.music_box, 0.5, -0.15, 0.45).melody(tune)
    score.part(band.clarinet, 0.16, 0.3).melody("|".join(tune.split("|")[8:15]), 8, -12)
    score.part(band.theremin, 0.27, 0.1, 0.6).melody(answer, 16)
    score.part(band.music_box, 0.13, -0.5,
               0.6).figure([(index / 2, 0.5, degree)
                            for index, degree in enumerate([0, 2, 3, 4, 3, 2])], "D4", second_half)
    score.part(band.upright_bass, 0.42, 0, 0.1).figure([(0, 1.4, 0)], "C2")
    score.part(band.pizzicato, 0.15, 0.35).chords([(1, 1), (2, 1)], "G3")
    score.part(band.strings, 0.05, -0.3, 0.6).chords([(0, 3)], "F3", second_half)
    score.part(lambda: foley.knock(1250, 0.05), 0.09, 0.6).hits(".X.")
    score.part(lambda: foley.knock(930, 0.05), 0.09, -0.6).hits("..X")
    score.part(lambda: band.bell(band.hertz("D4"), 1), 0.25, 0, 0.7).hits("X", [0, 8, 14, 30])
    return score.render(2.2)


@sound(MUSIC)
def offices():
    """Tiptoe swing in C minor, with a typewriter in the rhythm section."""
    score = Score(102, 4, "Cm Cm Fm7 Cm  Ab7 G7 Cm G7  Fm7 Fm7 Cm Cm  Ab7 Dm7b5 G7 G7", swing=0.64)
    score.part(band.upright_bass, 0.42, 0, 0.08).melody("""
        C2 Eb2 G2 B1 | C2 G2 Eb2 E2 | F2 Ab2 C3 B2 | C3 G2 Eb2 G2 |
        Ab2 Eb2 Gb2 Ab2 | G2 F2 D2 B1 | C2 Eb2 G2 Ab2 | G2 D2 G2 Gb2 |
        F2 Ab2 C3 Ab2 | F2 Eb2 D2 B1 | C2 Eb2 G2 Bb2 | C3 Bb2 G2 A2 |
        Ab2 Gb2 Eb2 C2 | D2 F2 Ab2 F#2 | G2 B2 D3 B2 | G2 F2 D2 B1""")
    score.part(band.clarinet, 0.27, -0.25).melody("""
        G4:.5 r:.5 Eb4:.5 r:.5 C4:.5 Eb4:.5 F#4:.5 G4:.5 | r:1.5 C5:.5 Bb4:.5 G4:.5 r |
        Ab4:.5 r:.5 F4:.5 r:.5 C4:.5 F4:.5 G4:.5 Ab4:.5 | G4:2 r:2 |
        Gb4:.5 r:.5 Eb4:.5 r:.5 C5:1.5 Ab4:.5 | B4:.5 r:.5 G4:.5 r:.5 F4:.5 Eb4:.5 D4 |
        Eb4:.5 D4:.5 C4:2 r | r:4""")
    vibes = score.part(band.vibraphone, 0.33, 0.25, 0.5)
    vibes.melody("r:2 G5:.5 F#5:.5 G5", 3)
    vibes.melody(
        """
        r D5:.5 F5:.5 Ab5:.5 G5:.5 F5:.5 G5:.5 | Ab5:1.5 C6:.5 r:.5 Ab5:.5 G5:.5 F5:.5 |
        C5:2 r:.5 D5:.5 Eb5:.5 F5:.5 | G5:1.5 C6:.5 r:.5 G5:.5 F#5:.5 G5:.5 | Eb5:3 r |
        Eb5:.5 Gb5:.5 Ab5:.5 C6:1.5 Ab5 | Ab5:1.5 F5:.5 D5 C5 |
        B4:.5 D5:.5 F5:.5 Ab5:.5 G5:2 | r:4""", 7)
    score.part(band.electric_piano, 0.06, 0.4, 0.4).chords([(0, 0.5), (1.5, 0.4)], "G3")
    score.part(band.strings, 0.035, -0.4, 0.6).chords([(0, 4)], "C4", range(8, 16))
    score.part(band.brush, 0.11, -0.3).hits("..X...X.")
    score.part(band.hat, 0.07, 0.4).hits("X.XxX.Xx")
    score.part(lambda: foley.click(between(1500, 2100)), 0.22, 0.55).hits("XxXxXx..", [7, 15])
    score.part(lambda: band.chime(band.hertz("G6"), 1), 0.13, 0.55).hits("...X", [7, 15])
    return score.render(1.5)


@sound(MUSIC)
def mall():
    """Shop-floor bossa nova in A minor, from a tape that has played for too long."""
    score = Score(
        112, 4, """Am7 Am6 Dm7 Dm6  Bm7b5 E7 Am7 A7
                             Dm7 G7 Cmaj7 Fmaj7  Bbmaj7 Bm7b5 E7 E7""")
    score.part(band.flute, 0.3, -0.15, 0.55).melody("""
        E5:1.5 C5:.5 B4:.5 C5 E5:.5 | F#5:3 r | F5:1.5 D5:.5 C#5:.5 D5 F5:.5 | B5:2 A5 r |
        A5:1.5 F5 D5 B4:.5 | G#5:1.5 F5 E5 D5:.5 | C5:.5 B4:.5 A4:2 r | r:4""")
    score.part(band.vibraphone, 0.22, 0.4, 0.7).melody("A5 E5 C#5 G5", 7)
    bridge = """F5:1.5 A5 C6 A5:.5 | B5:2.5 G5:.5 F5 | E5:1.5 G5 B5 G5:.5 | A5:2.5 F5:.5 E5 |
                D5:1.5 F5 A5 F5:.5 | F5:1.5 D5 B4 A4:.5 | G#4:1.5 B4:.5 D5 F5 | E5:2 r:2"""
    score.part(band.music_box, 0.3, 0.25, 0.6).melody(bridge, 8)
    score.part(band.theremin, 0.13, -0.3, 0.7).melody(bridge, 8, -12)
    piano = score.part(band.electric_piano, 0.085, 0.3, 0.4)
    piano.chords([(0, 0.7), (1.5, 0.4), (3, 0.6)], "G3", range(0, 16, 2))
    piano.chords([(1, 0.6), (2.5, 0.9)], "G3", range(1, 16, 2))
    score.part(band.upright_bass, 0.42, 0, 0.08).figure([(0, 1.4, 0), (1.5, 0.4, 0), (2, 1.4, 2),
                                                         (3.5, 0.4, 2)], "A1")
    rim = score.part(lambda: foley.knock(1150, 0.06), 0.14, -0.45)
    rim.hits("X..X..X.", range(0, 16, 2))
    rim.hits("..X..X..", range(1, 16, 2))
    score.part(band.shaker, 0.07, 0.55).hits("XxXxXxXx")
    score.part(band.kick, 0.14, 0, 0).hits("X..xX..x")
    return score.render(2.6, warble=0.005)


@sound(MUSIC)
def water_park():
    """A calypso in E minor, slowed down and dripping."""
    score = Score(98, 4, "Em Em Am Em  C7 B7 Em B7  Am Am Em Em  F F B7 B7", swing=0.54)

    def echoing_pan(pitch, held):
        return echo(band.steel_drum(pitch, held), 0.75 * 60 / 98, 0.3, 3)

    score.part(echoing_pan, 0.42, -0.15, 0.45).melody("""
        B4:.75 E5:.75 G5:.5 F#5:.5 E5:.5 r | A#4:.5 B4:.5 r:3 |
        C5:.75 E5:.75 A5:.5 G5:.5 E5:.5 r | F#5:.5 G5:.5 E5 r:2 |
        G5:.75 E5:.75 Bb4:.5 C5:.5 E5:.5 G5 | F#5:.75 D#5:.75 A4:.5 B4:.5 D#5:.5 F#5 |
        G5:.5 F#5:.5 E5 r:2 | r:2 B4:.5 D#5:.5 F#5:.5 A5:.5""")
    score.part(band.theremin, 0.21, 0.2, 0.8).melody(
        """
        A5:2.5 E5:.5 C5 | E5:1.5 F#5:.5 A5:2 | G5:2.5 E5:.5 B4 | A#4 B4:3 |
        C5:1.5 F5:.5 A5:2 | C6:1.5 B5:.5 A5 F5 | F#5:2 D#5:2 | B4:3 r""", 8)
    score.part(band.marimba, 0.2, 0.45).figure([(0, 1, 0), (0.75, 1, 2), (1.5, 1, 3), (2, 1, 4),
                                                (2.75, 1, 3), (3.5, 1, 2)], "E3")
    score.part(band.organ, 0.055, -0.45, 0.6).chords([(1, 0.22), (3, 0.22)], "A3")
    score.part(band.upright_bass, 0.42, 0, 0.05).figure([(0, 1.2, 0), (1.5, 0.45, 0), (2, 0.7, 1),
                                                         (3, 0.8, 2)], "A1")
    score.part(lambda: foley.bubble(between(600, 1300)), 0.13, 0.6, 0.9).hits("...x..X....X..x.")
    score.part(lambda: foley.knock(310, 0.16), 0.16, -0.35).hits("...X..x....X.xx.")
    score.part(band.shaker, 0.06, 0.3).hits("x.Xxx.Xxx.Xxx.Xx")
    score.part(band.kick, 0.18, 0, 0).hits("X.X.")
    score.part(lambda: foley.bubbles(22, 1.1, dying=False), 0.12, -0.5, 0.7).hits(".X", [3, 7, 15])
    return score.render(3.0)


@sound(MUSIC)
def subway():
    """An arcade cabinet in G minor, keeping time with the last train."""
    verse = "Gm Gm Eb D7  Gm Gm Ab D7 "
    score = Score(126, 4, verse + "Cm Gm Cm Gm  Eb Ab D7 D7 " + verse)
    tune = """G4:.5 r:.5 Bb4:.5 D5:.5 C#5:.5 D5 r:.5 | G5:.75 F5:.75 D5:.5 Bb4 r |
              G4:.5 r:.5 Bb4:.5 Eb5:.5 D5:.5 Eb5 G5:.5 | F#5:1.5 D5:.5 A4 r |
              G4:.5 r:.5 Bb4:.5 D5:.5 C#5:.5 D5 r:.5 | Bb5:.75 A5:.75 G5:.5 D5 r |
              C5:.5 Eb5:.5 Ab5 G5:.5 Eb5:.5 C5 | D5:.5 C5:.5 A4:.5 F#4:.5 D4 r"""

    def echoing_lead(pitch, held):
        return echo(band.chip_lead(pitch, held), 0.75 * 60 / 126, 0.28, 2)

    def rail_joint():
        return room(mix(foley.clang(between(330, 360), 0.12), foley.thump(110, 0.08)), 0.3)

    lead = score.part(echoing_lead, 0.26, -0.1, 0.35)
    lead.melody(tune)
    lead.melody(tune, 16)
    score.part(band.music_box, 0.14, 0.4, 0.6).melody(tune, 16, 12)
    score.part(band.theremin, 0.25, 0.1, 0.7).melody(
        """
        G5:3 Eb5 | D5:3 Bb4 | C5 Eb5 G5 C6 | Bb5:3 G5 | G5:2 Bb5:2 | Ab5:2 Eb5:2 |
        F#5:2 A5:2 | D5:3 r""", 8)
    score.part(band.chip_blip, 0.055, 0.5,
               0.5).figure([(index / 4, 0.25, degree)
                            for index, degree in enumerate([0, 1, 2, 3, 4, 3, 2, 1] * 2)], "D4",
                           range(8, 24))
    score.part(band.synth_bass, 0.36, 0,
               0.05).figure([(index / 2, 0.5, degree)
                             for index, degree in enumerate([0, 0, 3, 0, 0, 3, 0, 2])], "C2")
    score.part(band.strings, 0.05, -0.45, 0.6).chords([(0, 4)], "G3")
    driving = [*range(8), *range(12, 24)]
    score.part(band.kick, 0.26, 0, 0).hits("X...X..x", driving)
    score.part(band.snare, 0.13, 0.1).hits(".X.X", driving)
    score.part(band.hat, 0.07, 0.45).hits("x.Xxx.Xxx.Xxx.Xx")
    score.part(rail_joint, 0.07, -0.55, 0.5).hits("........xX..xX..")
    score.part(band.cymbal, 0.07, -0.2).hits("X", [0, 8, 16])
    return score.render(2.0)
