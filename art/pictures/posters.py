"""The posters on the levels' ad surfaces, made of the characters' portraits."""

import math

from PIL import Image, ImageDraw, ImageFont

from paint import INK, OUTPUT

PICTURES = OUTPUT.parent
FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
WIDTH, HEIGHT = 1024, 576  # Saved at half this size.
MASCOT_X = 260
TEXT_X = 740


def draw_rays(draw, colour, turn):
    count = 14
    for ray in range(count):
        angles = [math.tau * (ray + turn + part) / count for part in (0, 0.5)]
        rim = [(MASCOT_X + 2000 * math.cos(a), 320 + 2000 * math.sin(a)) for a in angles]
        draw.polygon([(MASCOT_X, 320), *rim], fill=colour)


def draw_line(draw, text, y, size, colour):
    """Outlined and centred in the poster's right half; it shrinks until it fits."""
    while ImageFont.truetype(FONT, size).getlength(text) > 480:
        size -= 2
    look = {"font": ImageFont.truetype(FONT, size), "anchor": "mm"}
    edge = size // 8
    for drop in (edge // 2, 0):
        draw.text((TEXT_X, y + drop), text, INK, stroke_width=edge, **look)
    draw.text((TEXT_X, y), text, colour, stroke_width=size // 40, **look)


def poster(name, mascot, colours, headline, slogan, turn=0.0):
    ground, rays = colours
    image = Image.new("RGB", (WIDTH, HEIGHT), ground)
    draw = ImageDraw.Draw(image)
    draw_rays(draw, rays, turn)
    portrait = Image.open(PICTURES / "skins" / f"{mascot}.png").convert("RGBA")
    portrait = portrait.resize((520, 520), Image.LANCZOS)
    image.paste(portrait, (MASCOT_X - 260, HEIGHT - 520), portrait)
    for row, line in enumerate(headline):
        draw_line(draw, line, 130 + 125 * row, 116, "#ffd45c")
    for row, line in enumerate(slogan):
        draw_line(draw, line, 405 + 68 * row, 54, "#ffffff")

    file = PICTURES / "posters" / f"{name}.png"
    file.parent.mkdir(exist_ok=True)
    image.resize((WIDTH // 2, HEIGHT // 2), Image.LANCZOS).save(file, optimize=True)


# What a surface shows of itself: muted, like a poster in a dim room.
poster("closed", "guard", ("#2c3470", "#353f84"), ["SORRY,", "CLOSED"], ["Nobody is here.", "Probably."])
poster("wanted", "auditor", ("#5e2444", "#702b4e"), ["HAVE YOU", "SEEN HIM?"], ["He has", "seen you."])
poster("employee", "intern", ("#1f5658", "#276768"), ["STAR OF", "THE MONTH"], ["Last seen", "working late."])

# The placeholder ads.
poster("sundae", "sundae", ("#e8568f", "#f574a6"), ["MIDNIGHT", "SCOOP"], ["The ice cream", "that bites back."])
poster("mops", "janitor", ("#e8862a", "#f59f45"), ["MOP TILL", "YOU DROP"], ["Leaves no", "footprints."])
LAMPS = ("#2a93bd", "#46abd1")
poster("lamps_1", "moth", LAMPS, ["DUSTY'S", "LAMPS"], ["You will be", "drawn to them."])
poster("lamps_2", "moth", LAMPS, ["DUSTY'S", "LAMPS"], ["Open", "all night."], turn=0.5)
