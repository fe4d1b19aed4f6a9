"""The prints that units leave: a left and a right, in white, to be tinted by the skin."""

from paint import Picture

WHITE = "#ffffff"


def shoe(p):
    p.path("M 0 -17 C 8 -17 9 -6 6.5 4 L -5.5 4 C -8 -6 -8 -17 0 -17 Z").fill(WHITE)
    p.box(-5.5, 7, 12, 10, 4).fill(WHITE)
    for y in (-10, -5, 0):
        p.box(-10, y, 20, 1.3).erase()


def claw(p):
    p.oval(0, 8, 7, 9).fill(WHITE)
    for degrees in (-26, 0, 26):
        with p.placed(0, 8, degrees):
            p.path("M 0 -27 C 4 -20 4 -14 0 -11 C -4 -14 -4 -20 0 -27 Z").fill(WHITE)


for name, draw in (("shoes", shoe), ("claws", claw)):
    picture = Picture(64, 128)
    for x, y, degrees in ((19, 96, -6), (45, 32, 6)):
        with picture.placed(x, y, degrees):
            draw(picture)
    picture.save(f"../footprints/{name}")
