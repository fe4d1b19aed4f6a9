"""The game's logo and the night street behind the loading screen and the lobby."""

import random

import cairo

from paint import AMBER, INK, VIOLET, Picture

LOGO_TYPEFACE = "Cherry Bomb"
LAMPLIGHT = "#ffb84d"


def letters(p, text, x, y, size, bounce):
    """Yields each letter of a word as the current path, a little out of line with the last."""
    p.context.select_font_face(LOGO_TYPEFACE)
    p.context.set_font_size(size)
    for i, letter in enumerate(text):
        if letter != " ":
            with p.placed(x, y + bounce * (-1) ** i, 2.5 * (-1) ** (i + 1)):
                p.context.move_to(0, 0)
                p.context.text_path(letter)
            yield
        x += p.context.text_extents(letter).x_advance + size * 0.02


def word(p, text, x, y, size, ramp):
    for drop in range(11, 0, -1):
        for _ in letters(p, text, x, y + drop, size, 2):
            p.fill(ramp[2], edge=4 if drop == 11 else 0)
    for _ in letters(p, text, x, y, size, 2):
        p.fill(ramp)


def clock_face(p):
    """The logo's O: a clock with someone looking out of it."""
    p.oval(0, 11, 72).fill(AMBER[2], edge=4)
    p.oval(0, 0, 72).fill(("#fff0a0", "#ffa01e"))
    p.oval(0, 0, 50).fill(("#0d0826", "#2d2170"), edge=3)
    for hour in range(12):
        with p.placed(0, 0, hour * 30):
            p.path("M0 -59 L0 -65").stroke(AMBER[2], 4)
    p.path("M-38 -12 L-6 3 C-12 22 -40 16 -38 -12 Z M38 -12 L6 3 C12 22 40 16 38 -12 Z")
    p.fill(("#ffffff", "#ff5a5a"), soften=1)
    p.oval(-20, 4, 3, 7).oval(20, 4, 3, 7).fill(INK)


def app_icon():
    p = Picture(176, 176, density=1, oversample=4)
    with p.placed(88, 82):
        clock_face(p)
    p.save("app_icon")


def logo():
    p = Picture(720, 360, density=1.6, oversample=2)
    word(p, "AFTER", 138, 142, 132, ("#ffffff", "#c3b2ff", VIOLET[2]))
    word(p, "H", 52, 298, 180, ("#fff0a0", "#ffa01e", AMBER[2]))
    word(p, "URS", 332, 298, 180, ("#fff0a0", "#ffa01e", AMBER[2]))
    with p.placed(258, 232):
        clock_face(p)
    p.path("M86 52 C50 58 42 112 84 124 C100 128 114 122 121 112 C88 116 70 80 86 52 Z")
    p.fill(("#fffbe0", "#ffd45c"), soften=2)
    p.context.set_operator(cairo.OPERATOR_DEST_OVER)
    p.box(150, 90, 420, 100).box(90, 180, 550, 90).fill(INK)
    p.outline(10, drop=4)
    p.outline(3, colour=VIOLET[1])
    p.shadow(8, 4)
    p.save("logo")


def skyline(p, rng, ground, heights, colour, lit_share):
    x = -20
    while x < 1600:
        width, height = rng.randint(70, 130), rng.randint(*heights)
        top = ground - height
        p.box(x, top, width, height + 200, 4)
        p.box(x + width * 0.3, top - rng.choice([0, 12, 22]), width * 0.35, 40, 3).fill(colour)
        for row in range(height // 28):
            for column in range((width - 14) // 22):
                if rng.random() < lit_share:
                    p.box(x + 12 + column * 22, top + 16 + row * 28, 10, 14, 2).fill("#ffcf7080")
        x += width + rng.randint(-6, 10)


def shop_front(p, x, width, height, awning):
    top = 660 - height
    p.box(x, top, width, height).fill(("#2b2068", "#1a1348"))
    p.box(x - 8, top - 12, width + 16, 18, 5).fill("#3d2f8a")
    p.box(x + width * 0.25, top + 20, width * 0.5, 22, 8).fill("#171040")
    p.box(x + 20, 560, width - 40, 100, 4).fill("#110b30")
    for y in range(574, 660, 11):
        p.path(f"M{x + 24} {y} L{x + width - 24} {y}").stroke("#251b5c", 4)
    stripe = (width - 16) / 8
    for i in range(8):
        with p.box(x, 540, width, 60).clipped():
            p.box(x + 8 + i * stripe, 520, stripe, 54, 13).fill(awning if i % 2 else "#4c3f98")


def watcher(p, x):
    """An open doorway with a tall figure in it."""
    p.glow(x, 590, 260, LAMPLIGHT + "70")
    p.box(x - 56, 506, 112, 154, 6).fill(("#ffe9a0", "#ff9d2e"), edge=5)
    p.path(f"M{x - 56} 662 L{x + 56} 662 {x + 110} 800 {x - 260} 800 Z")
    p.fill((LAMPLIGHT + "90", LAMPLIGHT + "00"))
    with p.placed(x, 660):
        p.path("M-20 2 L20 2 -10 140 -130 140 Z").fill(("#110b30e0", "#110b3000"))
        p.path("M-20 0 L-18 -40 -26 -44 -27 -72 -33 -34 -42 -36 C-44 -84 -34 -100 -12 -104 L12 -104"
               "C34 -100 44 -84 42 -36 L33 -34 27 -72 26 -44 18 -40 20 0 6 0 0 -34 -6 0 Z")
        p.fill("#110b30", soften=1.5)
        p.oval(0, -114, 17).fill("#110b30")
        p.path("M-19 -122 L-24 -132 C-12 -143 12 -143 24 -132 L19 -122 Z").fill("#110b30")
        p.path("M-12 -118 L-3 -114 -10 -110 Z M12 -118 L3 -114 10 -110 Z").fill("#ff5a5a", 0.7)


def street_lamp(p, x):
    p.path(f"M{x - 14} 440 L{x + 14} 440 {x + 130} 730 {x - 130} 730 Z")
    p.fill((LAMPLIGHT + "48", LAMPLIGHT + "00"))
    p.glow(x, 722, 230, LAMPLIGHT + "90", squash=0.2)
    p.box(x - 4, 440, 8, 280).box(x - 10, 676, 20, 46, 5).fill("#0d0826")
    p.glow(x, 424, 150, LAMPLIGHT + "b0")
    p.path(f"M{x - 19} 404 L{x + 19} 404 {x + 12} 442 {x - 12} 442 Z").fill(("#fffbe0", "#ffc452"))
    p.path(f"M{x - 25} 404 L{x} 386 {x + 25} 404 Z").box(x - 13, 442, 26, 4).fill("#0d0826", 2)


def backdrop():
    """Twice as wide as high; the middle stays calm, since titles and controls go there."""
    rng = random.Random(7)
    p = Picture(1600, 800, density=1, oversample=2)
    p.box(0, 0, 1600, 660).fill(("#0f0a30", "#5a3aa8"))
    p.glow(800, 660, 900, "#d0609a70", squash=0.42)
    for _ in range(130):
        p.oval(rng.uniform(0, 1600), rng.uniform(0, 400), rng.uniform(0.7, 1.9))
        p.fill(f"#ffffff{rng.randint(50, 210):02x}")
    p.glow(1290, 150, 320, "#b9a8ff80")
    p.oval(1290, 150, 68).fill(("#fffbe8", "#e2d6ff"))
    p.oval(1266, 128, 13).oval(1314, 170, 17).oval(1272, 182, 8).oval(1312, 118, 6)
    p.fill("#b9a8ff60")
    for x, y, size in [(1350, 215, 1.0), (260, 170, 1.2), (520, 80, 0.6)]:
        with p.placed(x, y, scale=size):
            p.box(-130, -14, 260, 30, 15).oval(-40, -16, 44, 30).oval(28, -12, 38, 24)
            p.fill(("#5a48b0d0", "#33267ad0"))
    skyline(p, rng, 600, (130, 290), ("#382a86", "#56389e"), 0.05)
    skyline(p, rng, 660, (150, 250), ("#281d68", "#3a2880"), 0.08)
    for x, width, height, awning in [(-10, 260, 215, "#7a2f6a"), (250, 270, 185, "#25628a"),
                                     (520, 280, 170, "#7a2f6a"), (800, 290, 182, "#2a6a68"),
                                     (1380, 240, 200, "#25628a")]:
        shop_front(p, x, width, height, awning)
    p.box(1090, 420, 290, 240).fill(("#2f2372", "#1a1348"))
    p.box(1080, 406, 310, 20, 5).fill("#44359a")
    p.box(1165, 446, 140, 34, 10).fill("#171040")
    p.box(0, 660, 1600, 140).fill(("#211856", "#0d0826"))
    p.box(0, 658, 1600, 5).box(0, 730, 1600, 4).fill("#3d2f8a90")
    watcher(p, 1235)
    street_lamp(p, 290)
    p.glow(700, 660, 900, "#8f78ee38", squash=0.1)
    p.save("backdrop")


logo()
app_icon()
backdrop()
