"""Draws each skin's portrait as a dark shape, for the skins that are still to be earned."""

from pathlib import Path

from PIL import Image

SKINS = Path(__file__).resolve().parents[2] / "content" / "pictures" / "skins"
INK = "#1c1440"

for portrait in sorted(SKINS.glob("*.png")):
    with Image.open(portrait) as picture:
        silhouette = Image.new("RGBA", picture.size, INK)
        silhouette.putalpha(picture.convert("RGBA").getchannel("A"))
    silhouette.save(SKINS / "locked" / portrait.name, optimize=True)
