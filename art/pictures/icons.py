"""Icons, each drawn in a square of 100 units and given the same ink outline."""

from paint import AMBER, BLUE, GREEN, GREY, INK, RED, VIOLET, WHITE, Picture

SKIN = ("#ffe0bd", "#f7b587")
ICE = ("#ffffff", "#86e3ff")
SHINE = "#ffffffb0"


def icon(draw=None, density=1.6):
    """Saves what the function draws under the function's name."""
    if draw is None:
        return lambda function: icon(function, density)
    p = Picture(100, 100, density)
    draw(p)
    p.outline(3.6, drop=2.4)
    p.save(f"icons/{draw.__name__}")
    return draw


def inset(p, draw, x, y, scale, degrees=0):
    """Draws another icon with its centre at (x, y)."""
    with p.placed(x, y, degrees, scale), p.placed(-50, -50):
        draw(p)


# Things to own


@icon
def coin(p):
    p.oval(50, 51, 41).fill(AMBER[2])
    p.oval(50, 47, 41, 40).fill(("#fff0a0", "#ffb52e"))
    p.oval(50, 47, 30).fill(("#e98a17", "#ffb52e"))
    p.star(50, 51, 19, 9).fill(AMBER[2], soften=2.5)
    p.star(50, 48, 19, 9).fill(("#fffbe0", "#ffdd66"), soften=2.5)
    p.arc(50, 47, 35.5, 200, 245).stroke(SHINE, 4)


@icon(density=2.56)
def coins(p):
    for x, y in [(34, 36), (66, 42), (27, 65), (73, 68), (50, 66)]:
        p.oval(x, y - 0.5, 23).fill(INK)
        inset(p, coin, x, y, 0.5)


def key_shape(p, ramp):
    with p.placed(51, 45, 45, 0.95):
        for drop, colour in [(3, ramp[2]), (0, ramp)]:
            with p.placed(drop, drop):
                p.oval(0, -23, 23).box(-6.5, -6, 13, 54, 5)
                p.box(0, 20, 19, 10, 3).box(0, 36, 22, 10, 3).fill(colour)
        p.oval(0, -25, 9).erase()
        p.arc(0, -23, 17, 165, 225).stroke(SHINE, 3.5)


@icon(density=2.56)
def key(p):
    key_shape(p, ("#fff0a0", "#ffa726", AMBER[2]))


@icon
def key_empty(p):
    key_shape(p, ("#625a96", "#494278", "#332d5c"))


@icon
def star(p):
    p.star(50, 54, 38, 20).fill(AMBER[2], soften=5)
    p.star(50, 50, 38, 20).fill(("#fff0a0", "#ffa726"), soften=5)
    p.path("M43 33 L49 20").stroke(SHINE, 4)


# Places and settings


@icon
def lock(p):
    p.path("M32 48 L32 32 C32 8 68 8 68 32 L68 48").stroke(WHITE, 11)
    p.box(18, 42, 64, 48, 12).fill(AMBER[2], edge=3)
    p.box(18, 42, 64, 43, 12).fill(AMBER)
    p.oval(50, 59, 7.5).box(46.5, 60, 7, 17, 3).fill(INK)


@icon
def settings(p):
    for i in range(8):
        with p.placed(50, 49, i * 45):
            p.box(-8.5, -41, 17, 20, 5)
    p.oval(50, 49, 31).fill(WHITE)
    p.oval(50, 49, 18).fill(WHITE[2])
    p.oval(50, 49, 12).erase()


@icon
def shop(p):
    p.box(18, 40, 64, 48, 5).fill(WHITE)
    p.box(26, 60, 24, 18, 3).fill(BLUE, edge=2)
    p.box(58, 60, 16, 28, 3).fill(AMBER, edge=2)
    awning = "M20 12 L80 12 92 40 C92 55 71 55 71 42 C71 55 50 55 50 42 C50 55 29 55 29 42 " \
             "C29 55 8 55 8 40 Z"
    p.path(awning).fill(RED, edge=2.5)
    with p.path(awning).clipped():
        p.path("M35 10 L50 10 50 56 29 56 29 42 Z M65 10 L90 10 95 56 71 56 71 42 Z").fill(WHITE)


@icon(density=2.56)
def gift(p):
    p.box(18, 46, 64, 43, 7).fill(RED)
    p.box(42, 46, 16, 43).fill(AMBER[1])
    p.path("M50 31 C34 0 12 20 32 31 Z M50 31 C66 0 88 20 68 31 Z").stroke(AMBER, 8)
    p.box(11, 32, 78, 19, 6).fill(("#ffa79a", "#f2596a"), edge=2.5)
    p.box(40, 32, 20, 19).fill(AMBER)


@icon
def calendar(p):
    p.box(13, 18, 74, 70, 12).fill(WHITE)
    with p.box(13, 18, 74, 70, 12).clipped():
        p.box(0, 18, 100, 22).fill(RED)
    p.box(29, 9, 9, 19, 4).box(62, 9, 9, 19, 4).fill(WHITE, edge=2.5)
    p.star(50, 65, 16, 8).fill(AMBER, soften=2, edge=2)


@icon
def video(p):
    p.box(12, 38, 76, 50, 9).fill(WHITE)
    p.path("M42 51 L63 63 42 75 Z").fill(VIOLET[2], soften=2.5)
    with p.placed(12, 36, -11):
        p.box(0, -16, 75, 16, 4).fill(WHITE, edge=2.5)
        for x in (10, 32, 54):
            p.path(f"M{x + 6} -16 L{x + 16} -16 {x + 10} 0 {x} 0 Z").fill(VIOLET[2])


def speaker(p):
    p.path("M13 38 L27 38 47 20 47 78 27 60 13 60 Z").fill(WHITE, soften=4)


@icon
def sound(p):
    speaker(p)
    p.arc(48, 49, 19, -42, 42).arc(48, 49, 37, -45, 45).stroke(WHITE, 8)


@icon
def sound_off(p):
    speaker(p)
    p.path("M64 38 L86 60 M86 38 L64 60").stroke(RED, 9)


@icon
def vibration(p):
    p.box(30, 11, 40, 76, 10).fill(WHITE)
    p.box(36, 19, 28, 52, 4).fill(VIOLET)
    p.oval(50, 79, 3.2).fill(VIOLET[2])
    p.path("M18 29 L10 39 18 49 10 59 18 69 M82 29 L90 39 82 49 90 59 82 69").stroke(WHITE, 5.5)


@icon
def eye(p):
    p.path("M8 49 C28 14 72 14 92 49 C72 84 28 84 8 49 Z").fill(WHITE, soften=1.5)
    p.oval(50, 49, 20).fill(BLUE, edge=2.5)
    p.oval(50, 49, 10).fill(INK)
    p.oval(43, 42, 5).fill("#ffffff")


@icon
def bell(p):
    p.oval(50, 79, 10).fill(AMBER[2])
    p.oval(50, 14, 6).fill(AMBER[1])
    p.path("M16 72 C30 58 18 18 50 18 C82 18 70 58 84 72 Z").fill(AMBER, soften=3, edge=2)
    p.path("M35 44 C35 34 38 29 44 27").stroke(SHINE, 4)


@icon(density=2.56)
def no_connection(p):
    p.arc(48, 76, 54, 226, 314).arc(48, 76, 32, 226, 314).stroke(WHITE, 12)
    p.oval(48, 72, 9).fill(WHITE)
    p.path("M67 62 L86 81 M86 62 L67 81").stroke(RED, 10, edge=3)


# Signs


@icon
def play(p):
    p.path("M30 19 L79 49 30 79 Z").fill(WHITE, soften=8)


@icon
def close(p):
    p.path("M25 24 L75 74 M75 24 L25 74").stroke(WHITE, 20)


@icon
def cross(p):
    p.path("M18 17 L82 81 M82 17 L18 81").stroke(RED, 16)


@icon
def check(p):
    p.path("M18 52 L40 74 82 24").stroke(GREEN, 19)


@icon
def plus(p):
    p.path("M50 20 L50 78 M21 49 L79 49").stroke(WHITE, 21)


@icon
def arrow_right(p):
    p.path("M37 19 L68 49 37 79").stroke(WHITE, 20)


@icon
def arrow_left(p):
    p.path("M63 19 L32 49 63 79").stroke(WHITE, 20)


@icon
def home(p):
    p.path("M50 13 L87 47 76 47 76 83 24 83 24 47 13 47 Z").fill(WHITE, soften=4)
    p.box(41, 57, 18, 36, 6).erase()


def pointer_shape(p, ramp):
    p.path("M50 14 L83 80 50 65 17 80 Z").fill(ramp, soften=5)
    p.path("M50 12 L85 82 50 66 Z").fill("#150e3328")


@icon
def pointer(p):
    pointer_shape(p, AMBER)


@icon
def pointer_red(p):
    pointer_shape(p, RED)


@icon
def pointer_white(p):
    pointer_shape(p, WHITE)


@icon
def alert(p):
    p.oval(50, 49, 40).fill(RED)
    p.path("M50 27 L50 52").stroke("#ffffff", 13)
    p.oval(50, 71, 7.5).fill("#ffffff")


@icon
def aim(p):
    p.oval(50, 49, 29).stroke("#ffffff", 6)
    p.path("M50 10 L50 29 M50 69 L50 88 M11 49 L30 49 M70 49 L89 49").stroke("#ffffff", 6)
    p.oval(50, 49, 4).fill("#ffffff")


@icon(density=2.56)
def hand(p):
    """The fingertip is 40% from the left and 8% from the top."""
    p.path("M40 15 L40 58").stroke("#ffffff", 15)
    p.path("M35 50 L81 50 81 60 C81 72 74 76 72 82 L40 82 C34 74 24 66 17 54 "
           "C14 46 23 42 28 48 L35 56 Z").fill(WHITE)
    for x, y in [(53, 41), (64.5, 44), (75, 48)]:
        p.path(f"M{x} {y} L{x} 54").stroke("#ffffff", 12)
    p.path("M47.5 39 L47.5 52 M59 42 L59 53 M70 46 L70 55").stroke(WHITE[2], 2)
    p.box(37, 80, 38, 11, 4).fill(AMBER, edge=2)


# The match


@icon
def clock(p):
    p.box(41, 7, 18, 9, 4).box(46, 12, 8, 10).fill(WHITE)
    p.path("M74 28 L80 22").stroke(WHITE, 8)
    p.oval(50, 55, 35).fill(AMBER)
    p.oval(50, 55, 25).fill(WHITE, edge=2)
    p.path("M50 39 L50 55 61 62").stroke(INK, 6)


@icon
def skull(p):
    p.oval(50, 43, 37, 34).box(30, 60, 40, 29, 9).fill(WHITE)
    p.oval(35, 48, 10, 11).oval(65, 48, 10, 11).fill(INK)
    p.path("M50 60 L54 67 46 67 Z").fill(INK, soften=1.5)
    p.path("M43 79 L43 89 M57 79 L57 89").stroke(INK, 3.5)


@icon
def wrench(p):
    with p.placed(50, 49, 45):
        p.box(-9, -14, 18, 62, 9).oval(0, -24, 23).fill(WHITE)
        p.box(-9, 8, 18, 40, 9).fill(AMBER, edge=2)
        p.box(-9, -52, 18, 31, 5).erase()


@icon
def door(p):
    p.box(21, 9, 58, 78, 7).fill(GREEN)
    p.box(29, 17, 42, 70, 2).fill(("#fffbe0", "#ffd45c"), edge=2)
    p.path("M29 17 L56 25 56 91 29 86 Z").fill(("#c47f45", "#8f5230"), edge=2)
    p.oval(49, 58, 3.2).fill(AMBER[0])


@icon(density=2.56)
def hunter(p):
    """A night watchman's cap over burning eyes and a grin."""
    p.path("M19 42 L81 42 C86 72 70 90 50 90 C30 90 14 72 19 42 Z").fill(("#4a358f", "#8468d6"))
    for side in (-1, 1):
        with p.placed(50, 0):
            p.context.scale(side, 1)
            p.path("M6 59 L25 51 C26 65 12 67 6 59 Z").fill(("#fff6b0", "#ffb52e"), edge=2)
    grin = "M31 70 C42 75 58 75 69 70 C64 87 36 87 31 70 Z"
    p.path(grin).fill("#ffffff", edge=2)
    with p.path(grin).clipped():
        p.path("M33 70 L39 82 44 73 50 85 56 73 61 82 67 70").stroke(INK, 1.8)
    p.path("M20 36 L9 24 C22 5 78 5 91 24 L80 36 Z")
    p.fill(("#5f7be0", "#33449e"), soften=1.5, edge=2)
    p.path("M17 36 L83 36 C84 53 16 53 17 36 Z").fill(("#34408f", "#1f2460"), edge=2)
    p.path("M44 17 L56 17 56 25 50 30 44 25 Z").fill(AMBER, soften=1, edge=1.5)


@icon(density=2.56)
def victim(p):
    """A wide-eyed face under a woolly hat."""
    p.oval(16, 61, 7).oval(84, 61, 7).oval(50, 58, 34, 32).fill(SKIN)
    for x in (37, 63):
        p.oval(x, 61, 8.5, 9.5).fill("#ffffff", edge=1.6)
        p.oval(x + 2, 61.5, 4.5, 5).fill(INK)
        p.oval(x + 0.6, 59.5, 1.6).fill("#ffffff")
    p.oval(25, 73, 5, 3).oval(75, 73, 5, 3).fill("#ff7f7f70")
    p.oval(50, 79, 5, 4.5).fill("#7a2040")
    p.oval(50, 13, 7.5).fill(WHITE)
    p.path("M18 42 C18 9 82 9 82 42 Z").fill(BLUE, edge=2)
    p.box(13, 35, 74, 13, 6).fill(("#c9f3ff", "#6cc4fa"), edge=2)


def ghost_shape(p):
    return p.path("M20 84 L20 44 C20 1 80 1 80 44 L80 84 70 76 60 86 50 76 40 86 30 76 Z")


# Boosters


@icon(density=2.56)
def booster_speed(p):
    p.path("M10 34 L24 34 M9 66 L30 66 M14 80 L28 80").stroke(ICE, 6)
    p.path("M55 10 L79 10 65 38 87 38 44 88 53 54 33 54 Z").fill(AMBER, soften=3)
    p.path("M57 16 L44 43").stroke(SHINE, 3.5)


@icon(density=2.56)
def booster_astral_step(p):
    for row in range(4):
        for x, width in [(44, 27), (74, 17)] if row % 2 else [(44, 17), (64, 27)]:
            p.box(x, 10 + row * 20, width, 17, 3).fill(VIOLET)
    p.oval(56, 49, 17, 30).fill(("#c8fff4", "#3fd6e0"), edge=2.5)
    p.oval(57, 49, 10, 22).fill(("#2353b5", "#43309e"))
    p.path("M10 43 L38 43 38 31 60 49 38 67 38 55 10 55 Z").fill(WHITE, soften=2, edge=2.5)


@icon(density=2.56)
def booster_xray(p):
    p.path("M50 9 L50 19 M22 16 L28 25 M78 16 L72 25").stroke(GREEN, 6.5)
    p.path("M8 59 C28 24 72 24 92 59 C72 94 28 94 8 59 Z").fill(WHITE, soften=1.5)
    p.oval(50, 59, 21).fill(GREEN, edge=2.5)
    p.oval(50, 59, 14).stroke("#e6ffd0", 2)
    p.oval(50, 59, 8).fill(INK)
    p.oval(42, 51, 4.5).fill("#ffffff")


@icon(density=2.56)
def booster_invisibility(p):
    ghost_shape(p).fill(WHITE, soften=2)
    with p.box(50, 0, 50, 100).clipped():
        ghost_shape(p).fill(("#5a47bd", "#352880"), soften=2)
        p.context.set_dash([4, 8])
        ghost_shape(p).stroke("#ffffff", 3.5)
    p.oval(38, 42, 6, 8.5).fill(INK)
    p.oval(62, 42, 6, 8.5).fill("#ffffff")


@icon(density=2.56)
def booster_freezing(p):
    for i in range(6):
        with p.placed(50, 49, i * 60):
            p.path("M0 0 L0 -38 M-10 -33 L0 -23 10 -33")
    p.stroke(ICE, 7.5)
    p.star(50, 49, 12, 10.4, 6).fill(BLUE, soften=1, edge=1.5)


@icon(density=2.56)
def booster_range_attack(p):
    for radius, colour in [(37, RED), (27, WHITE), (17, RED), (7, WHITE)]:
        p.oval(45, 54, radius).fill(colour)
    with p.placed(45, 54, 45):
        p.path("M0 -30 L10 -39 10 -52 0 -45 -10 -52 -10 -39 Z").fill(AMBER, edge=2.5)
        p.path("M0 0 L0 -42").stroke(AMBER[0], 5, edge=2.5)


# Reactions over a character's head


def bubble(p, ramp):
    p.path("M38 70 L62 70 50 91 Z").box(12, 7, 76, 70, 26).fill(ramp)


@icon
def reaction_alert(p):
    bubble(p, RED)
    p.path("M50 22 L50 45").stroke("#ffffff", 13)
    p.oval(50, 63, 7).fill("#ffffff")


@icon
def reaction_question(p):
    bubble(p, AMBER)
    p.path("M37 31 C37 15 64 15 64 31 C64 41 50 40 50 49").stroke(INK, 10)
    p.oval(50, 65, 6).fill(INK)


@icon
def reaction_scared(p):
    bubble(p, ("#86c8ff", "#ffffff"))
    for x in (36, 64):
        p.oval(x, 36, 9).fill("#ffffff", edge=2.2)
        p.oval(x, 36, 3).fill(INK)
    p.path("M27 22 L41 17 M73 22 L59 17").stroke(INK, 3.5)
    p.oval(50, 60, 9, 11).fill(INK)
    p.path("M85 14 C97 32 91 38 85 38 C79 38 73 32 85 14 Z").fill(BLUE, edge=2)


@icon(density=2.56)
def unknown(p):
    """Stands for a character that has not been unlocked."""
    p.oval(50, 34, 24).path("M16 88 C16 50 84 50 84 88 Z").fill((GREY[1], GREY[2]))
    p.path("M42 28 C42 17 59 17 59 28 C59 34 50 34 50 39").stroke("#ffffff", 5.5)
    p.oval(50, 48, 3.3).fill("#ffffff")
