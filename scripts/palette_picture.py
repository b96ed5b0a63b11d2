"""Draws the tiles of the values a board shows (from the lowest any mode deals up to 11) in
both looks, as every vision that the palette test checks sees them, into one picture
(ImageMagick's convert draws it):
    python3 scripts/palette_picture.py [docs/palette.png]
"""

import subprocess
import sys
from pathlib import Path

import colour_vision as cv

ROOT = Path(__file__).resolve().parent.parent
FONT = ROOT / "assets" / "fonts" / "DejaVuSans-Bold.ttf"
TILE, GAP, LABEL = 44, 8, 132
ROW = TILE + GAP


def half_width(palette):
    return LABEL + len(palette.values) * ROW + GAP


def draw_half(args, palette, background, left, vision):
    """One look's column block: a background strip per vision and the tiles on it."""
    top = 30 + cv.VISIONS.index(vision) * ROW
    strip = cv.to_hex(cv.simulate(background, vision))
    args += ["-fill", strip, "-draw", f"rectangle {left},{top - GAP // 2} "
             f"{left + half_width(palette) - GAP},{top + TILE + GAP // 2}"]
    args += ["-fill", "#3B3052" if left == 0 else "#E8E0F0", "-pointsize", "15",
             "-annotate", f"+{left + 8}+{top + TILE // 2 + 6}", vision]
    for i, value in enumerate(palette.values):
        x = left + LABEL + i * ROW
        tile = cv.to_hex(cv.simulate(palette.tile(value), vision))
        digit = cv.to_hex(cv.simulate(palette.digits[cv.material_of(value)], vision))
        args += ["-fill", tile, "-draw", f"roundrectangle {x},{top} {x + TILE},{top + TILE} 9,9"]
        args += ["-fill", digit, "-pointsize", "22",
                 "-annotate", f"+{x + (7 if value < 10 else 2)}+{top + 31}", f"{value:>2}"
                 if value >= 10 else f" {value}"]


def main(argv):
    out = Path(argv[1]) if len(argv) > 1 else ROOT / "docs" / "palette.png"
    assets = cv.read_assets(cv.CONFIGURATION / "Assets.json")
    looks = cv.shipped_looks()
    half = half_width(looks["light"])
    backgrounds = {"light": assets.get("Background", {}).get("top", "#FCEDDB"),
                   "dark": assets.get("Dark", {}).get("Background", {}).get("top", "#2A2740")}
    width, height = 2 * half, 30 + len(cv.VISIONS) * ROW + GAP
    args = ["convert", "-size", f"{width}x{height}", "xc:#FFFFFF", "-font", str(FONT)]
    for n, look in enumerate(("light", "dark")):
        left = n * half
        args += ["-fill", "#3B3052", "-pointsize", "16",
                 "-annotate", f"+{left + 8}+20", f"{look} look"]
        for vision in cv.VISIONS:
            draw_half(args, looks[look], cv.parse_hex(backgrounds[look]), left, vision)
    args += ["-strip", "-depth", "8", "-define", "png:compression-level=9", "+dither", "-colors", "96", str(out)]
    subprocess.run(args, check=True)
    print(out)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
