"""Buttons, panels, bars and the other parts that screens are put together from."""

import json

import cairo

from paint import AMBER, BLUE, GREEN, GREY, INK, NIGHT, OUTPUT, RED, VIOLET, WHITE, Picture, rgba

RAMPS = {"amber": AMBER, "green": GREEN, "red": RED, "blue": BLUE, "violet": VIOLET, "grey": GREY}

slices = {}


def save_sliced(picture, name, left, bottom, right, top):
    """The borders, in canvas units, keep their size when the picture is stretched."""
    picture.save(name)
    slices[f"{name}.png"] = {"border": [left, top, right, bottom], "density": 2}


def raised(p, width, height, radius, ramp):
    """A key that stands up from the screen: ink edge, dark side, bright rim, graded face."""
    p.box(1, 1, width - 2, height - 2, radius).fill(INK)
    p.box(4, 8, width - 8, height - 12, radius - 3).fill(ramp[2])
    p.box(4, 4, width - 8, height - 15, radius - 3).fill(ramp)
    with p.box(4, 4, width - 8, height - 15, radius - 3).clipped():
        p.box(4, 5, width - 8, height - 15, radius - 3).stroke(("#ffffff90", "#ffffff00"), 4)


def buttons():
    for name, ramp in RAMPS.items():
        p = Picture(72, 80)
        raised(p, 72, 80, 24, ramp)
        with p.placed(16, 14, -35):
            p.oval(0, 0, 5.5, 2.8).fill("#ffffffc0")
        save_sliced(p, f"button_{name}", 26, 32, 26, 26)
    for name in ("amber", "green", "red", "violet"):
        p = Picture(96, 100)
        raised(p, 96, 100, 47, RAMPS[name])
        with p.placed(29, 20, -35):
            p.oval(0, 0, 8, 3.6).fill("#ffffffa0")
        p.save(f"button_round_{name}")


def panels():
    p = Picture(160, 200)
    p.box(10, 6, 140, 180, 36).fill(INK)
    p.box(14, 14, 132, 168, 32).fill(VIOLET[2])
    p.box(14, 10, 132, 166, 32).fill(("#9c83fa", "#6a4dd6"))
    p.box(20, 16, 120, 154, 26).fill(NIGHT[2])
    p.box(21, 20, 118, 149, 25).fill(NIGHT)
    p.shadow(4, 5)
    save_sliced(p, "panel", 50, 60, 50, 50)

    p = Picture(64, 64)
    p.box(1, 1, 62, 62, 20).fill("#ffffff1c")
    p.box(1, 1, 62, 60, 20).fill("#120b33")
    p.box(2, 5, 60, 56, 19).fill("#1c1449")
    save_sliced(p, "panel_inset", 24, 24, 24, 24)

    p = Picture(64, 64)
    p.box(1, 1, 62, 62, 18).fill("#100a2cb8")
    p.box(2, 2, 60, 60, 17).stroke("#b49cff50", 2)
    save_sliced(p, "panel_glass", 22, 22, 22, 22)

    cards = {"violet": ("#6650cc", "#44339c", "#2c2070"), "amber": AMBER, "green": GREEN,
             "dark": ("#342a6e", "#272058", "#1b1544")}
    for name, ramp in cards.items():
        p = Picture(64, 120)
        raised(p, 64, 120, 20, ramp)
        save_sliced(p, f"card_{name}", 24, 30, 24, 24)

    p = Picture(64, 96)
    p.box(8, 5, 48, 80, 7).fill(("#fffaf0", "#eadfc8"), edge=2)
    p.shadow(2.5, 3)
    save_sliced(p, "polaroid", 20, 24, 20, 18)

    # Lies over a photo's edges, which would be jagged when it is tilted.
    p = Picture(32, 32)
    p.box(4, 4, 24, 24, 4).stroke(INK, 5)
    save_sliced(p, "photo_frame", 12, 12, 12, 12)

    p = Picture(72, 72)
    p.box(8, 8, 56, 56, 20).stroke(AMBER[0], 5)
    p.shadow(2.5, 0, AMBER[1])
    save_sliced(p, "frame_selected", 32, 32, 32, 32)

    p = Picture(72, 72)
    p.box(4, 4, 64, 62, 22).fill(("#ffffff", "#ece6ff"), edge=3)
    save_sliced(p, "speech", 28, 30, 28, 28)


def ribbons():
    for name in ("amber", "red", "violet", "green"):
        ramp = RAMPS[name]
        p = Picture(200, 96)
        for tail, fold in [("M8 28 L56 28 56 86 8 86 22 57 Z", "M36 72 L58 72 58 88 Z"),
                           ("M192 28 L144 28 144 86 192 86 178 57 Z", "M164 72 L142 72 142 88 Z")]:
            p.path(tail).fill((ramp[1], ramp[2]), soften=2)
            p.path(fold).fill("#150e33b0")
        p.box(36, 6, 128, 68, 10).fill(ramp[2], edge=3)
        p.box(36, 6, 128, 62, 10).fill(ramp)
        p.path("M46 11 L154 11").stroke("#ffffff70", 3)
        p.outline(3)
        save_sliced(p, f"ribbon_{name}", 66, 0, 66, 0)


def bars():
    p = Picture(64, 48)
    p.box(1, 1, 62, 46, 23).fill("#100a2cd8")
    p.box(2, 2, 60, 44, 22).stroke("#8f78ee", 2.2)
    save_sliced(p, "pill", 26, 23, 26, 23)

    p = Picture(56, 40)
    p.box(1, 1, 54, 38, 19).fill(INK)
    p.box(3, 3, 50, 34, 17).fill(("#43309e", "#8f78ee"))
    p.box(5, 5, 46, 30, 15).fill(("#0d0826", "#21185a"))
    save_sliced(p, "bar_track", 22, 19, 22, 19)

    for name, ramp in {"amber": AMBER, "green": GREEN, "red": RED, "blue": BLUE}.items():
        p = Picture(44, 28)
        p.box(0.5, 0.5, 43, 27, 14).fill(ramp[2])
        p.box(0.5, 0.5, 43, 24, 12).fill(ramp)
        p.box(8, 4, 28, 5, 3).fill("#ffffff80")
        save_sliced(p, f"bar_{name}", 16, 13, 16, 13)

    for name, ramp, x in [("on", GREEN, 90), ("off", ("#4d4970", "#332e58", "#211b45"), 30)]:
        p = Picture(120, 60)
        p.box(4, 7, 112, 46, 23).fill((ramp[2], ramp[1]), edge=3)
        p.oval(x, 31, 25).fill(WHITE[2], edge=3)
        p.oval(x, 28.5, 24.5, 22.5).fill(WHITE)
        p.save(f"toggle_{name}")

    p = Picture(48, 48)
    p.oval(24, 24, 20).fill(WHITE[2], edge=3)
    p.oval(24, 22, 19.5, 18).fill(WHITE)
    p.save("knob")

    p = Picture(40, 40)
    p.box(4, 4, 32, 32, 9).fill("#100a2cd0")
    p.box(4, 4, 32, 32, 9).stroke(VIOLET[0], 3)
    p.save("check_box")


def plain_shapes():
    """White, to be tinted."""
    p = Picture(40, 40)
    p.box(0.5, 0.5, 39, 39, 16).fill("#ffffff")
    save_sliced(p, "rounded", 18, 18, 18, 18)

    p = Picture(128, 128)
    p.oval(64, 64, 63).fill("#ffffff")
    p.save("circle")

    p = Picture(128, 128)
    p.oval(64, 64, 55).stroke("#ffffff", 16)
    p.save("ring")

    p = Picture(128, 128, density=1)
    p.glow(64, 64, 63, "#ffffff")
    p.save("glow")

    p = Picture(64, 64)
    p.path("M32 2 C35 24 40 29 62 32 C40 35 35 40 32 62 C29 40 24 35 2 32 C24 29 29 24 32 2")
    p.fill("#ffffff")
    p.save("sparkle")

    p = Picture(256, 256)
    for i in range(12):
        with p.placed(128, 128, i * 30):
            with p.path("M0 0 L-18 -128 18 -128 Z").clipped():
                p.glow(0, 0, 127, "#ffffff")
                p.glow(0, 0, 127, "#ffffff")
    p.glow(128, 128, 90, "#ffffffa0")
    p.save("rays")

    p = Picture(256, 256, density=1)
    gradient = cairo.RadialGradient(128, 128, 70, 128, 128, 181)
    for i in range(13):
        gradient.add_color_stop_rgba(i / 12, *rgba("#ffffff", (i / 12) ** 1.6))
    p.context.set_source(gradient)
    p.context.paint()
    p.save("vignette")

    p = Picture(8, 128, density=1)
    p.box(0, 0, 8, 128).fill(("#ffffff", "#ffffff00"))
    p.save("fade_down")

    p = Picture(128, 8, density=1)
    with p.placed(0, 8, -90):
        p.box(0, 0, 8, 128).fill(("#ffffff", "#ffffff00"))
    p.save("fade_right")


def joystick():
    p = Picture(220, 220)
    p.oval(110, 110, 105).fill("#100a2c60")
    p.oval(110, 110, 105).stroke("#ffffff70", 4)
    for i in range(4):
        with p.placed(110, 110, i * 90):
            p.path("M-11 -80 L0 -91 11 -80").stroke("#ffffff90", 6)
    p.save("joystick_base")

    p = Picture(104, 104)
    p.oval(52, 50, 43).fill(WHITE[2], edge=2)
    p.oval(52, 47.5, 42, 40).fill(WHITE)
    p.oval(52, 48, 27, 26).fill(("#cfc7f3", "#ffffff"))
    p.shadow(2, 3)
    p.save("joystick_knob")


for draw in (buttons, panels, ribbons, bars, plain_shapes, joystick):
    draw()
lines = ",\n".join(f'  "{name}": {json.dumps(slices[name])}' for name in sorted(slices))
(OUTPUT / "slices.json").write_text("{\n" + lines + "\n}\n")
