"""Finds tile colours for one material that meet the palette's figures with the other materials
of its look kept as they are (a designer's aid; it changes no file):
    python3 scripts/palette_search.py Number3 [light|dark] [how many, 8 by default]

It tries the sRGB cube in steps of 8 per channel, keeps the colours whose least difference to
every other board value, for every vision, passes its bound, that stand out from the look's
background (normal vision's bound from both ends of its gradient), and whose white or dark digit
(#1C1B29) reaches 5.2:1 (a margin over 4.5:1 for the light and shade of the drawn tile). It
prints the best of them first: the largest least difference, as a multiple of each vision's
bound. Paste a colour into assets/_Configuration/Assets.json and run colour_vision.py.
"""

import sys
from itertools import product

import colour_vision as cv

DARK_DIGIT = cv.parse_hex("#1C1B29")
DIGIT_CONTRAST = 5.2
STEP = 8


def digit_for(rgb):
    """The digit colour that reads on the tile, or None when neither reaches the margin."""
    for digit in (cv.WHITE, DARK_DIGIT):
        if cv.contrast(rgb, digit) >= DIGIT_CONTRAST:
            return digit
    return None


def margin(rgb, others):
    """The least difference to the other values' tiles over every vision, in bounds (1 passes),
    or None at the first that falls short."""
    least = float("inf")
    for vision in cv.VISIONS:
        seen = cv.lab(cv.simulate(rgb, vision))
        for other in others[vision]:
            ratio = cv.ciede2000(seen, other) / cv.LEAST_DIFFERENCE[vision]
            if ratio < 1:
                return None
            least = min(least, ratio)
    return least


def search(palette, material, background):
    """(margin, colour, digit) of every passing colour for the material, best first."""
    ends = [cv.lab(cv.parse_hex(background[end])) for end in ("top", "bottom")]
    values = [v for v in palette.values if cv.material_of(v) != material]
    others = {vision: [cv.lab(cv.simulate(palette.tile(v), vision)) for v in values]
              for vision in cv.VISIONS}
    levels = [i / 255 for i in range(0, 256, STEP)] + [1.0]
    found = []
    for rgb in product(levels, repeat=3):
        digit = digit_for(rgb)
        if digit is None or any(cv.ciede2000(cv.lab(rgb), end) < cv.LEAST_DIFFERENCE["normal"]
                                for end in ends):
            continue
        m = margin(rgb, others)
        if m is not None:
            found.append((m, rgb, digit))
    return sorted(found, reverse=True)


def main(argv):
    if len(argv) < 2 or argv[1] not in cv.MATERIALS:
        print(__doc__)
        return 2
    look = argv[2] if len(argv) > 2 else "light"
    count = int(argv[3]) if len(argv) > 3 else 8
    palette = cv.shipped_looks()[look]
    assets = cv.read_assets(cv.CONFIGURATION / "Assets.json")
    background = (assets if look == "light" else assets["Dark"])["Background"]
    for m, rgb, digit in search(palette, argv[1], background)[:max(1, min(count, 100))]:
        print(f'{cv.to_hex(rgb)}  digit {cv.to_hex(digit)}  {cv.contrast(rgb, digit):.2f}:1  '
              f"least difference {m:.2f} x its bound")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
