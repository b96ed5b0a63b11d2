"""Colour figures of the tile palette: CIEDE2000 colour differences, colour-blind vision
simulated with the matrices of Machado, Oliveira and Fernandes (2009) at severity 1, and the
contrast ratio of relative luminances between a digit and its tile.

Run it to print the figures of the shipped palettes:
    python3 scripts/colour_vision.py [assets/_Configuration/Assets.json]
(the modes' dealt values come from Gameplay.json beside the assets file).
"""

import json
import math
import sys
from itertools import combinations
from pathlib import Path

# Severity 1 matrices, applied to linear RGB.
MACHADO = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
VISIONS = ("normal",) + tuple(MACHADO)

# A board shows side by side every value from the lowest any mode deals up to 11 (11 wears
# Number1's colours); each vision keeps the least difference below between any two of them.
HIGHEST_BOARD_VALUE = 11
LEAST_DIFFERENCE = {"normal": 20.0, "protanopia": 10.0, "deuteranopia": 10.0, "tritanopia": 10.0}
LEAST_CONTRAST = 4.5
MATERIALS = ("NumberOld",) + tuple(f"Number{i}" for i in range(1, 11))
WHITE = (1.0, 1.0, 1.0)


def parse_hex(text):
    """'#RRGGBB' as red, green and blue from 0 to 1."""
    if not (isinstance(text, str) and len(text) == 7 and text[0] == "#"):
        raise ValueError(f"not a #RRGGBB colour: {text!r}")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def to_hex(rgb):
    return "#" + "".join(f"{round(min(max(c, 0.0), 1.0) * 255):02X}" for c in rgb)


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def from_linear(c):
    c = min(max(c, 0.0), 1.0)
    return c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def simulate(rgb, vision):
    """The colour as the vision sees it, in sRGB."""
    if vision == "normal":
        return tuple(rgb)
    linear = [to_linear(c) for c in rgb]
    return tuple(from_linear(sum(m * c for m, c in zip(row, linear))) for row in MACHADO[vision])


def luminance(rgb):
    r, g, b = (to_linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def lab(rgb):
    """CIE L*a*b* of an sRGB colour, D65 white."""
    r, g, b = (to_linear(c) for c in rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29

    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def ciede2000(lab1, lab2):
    """The CIEDE2000 difference of two L*a*b* colours (kL = kC = kH = 1)."""
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0

    dl = l2 - l1
    dc = c2p - c1p
    if c1p * c2p == 0:
        dh = 0.0
    elif abs(h2p - h1p) <= 180:
        dh = h2p - h1p
    else:
        dh = h2p - h1p - 360 if h2p > h1p else h2p - h1p + 360
    dhh = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))

    lp = (l1 + l2) / 2
    cp = (c1p + c2p) / 2
    if c1p * c2p == 0:
        hp = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hp = (h1p + h2p) / 2
    else:
        hp = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hp - 30)) + 0.24 * math.cos(math.radians(2 * hp))
         + 0.32 * math.cos(math.radians(3 * hp + 6)) - 0.20 * math.cos(math.radians(4 * hp - 63)))
    d_theta = 30 * math.exp(-(((hp - 275) / 25) ** 2))
    rc = 2 * math.sqrt(cp ** 7 / (cp ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (lp - 50) ** 2 / math.sqrt(20 + (lp - 50) ** 2)
    sc = 1 + 0.045 * cp
    sh = 1 + 0.015 * cp * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dhh / sh) ** 2
                     + rt * (dc / sc) * (dhh / sh))


def difference(rgb1, rgb2, vision="normal"):
    return ciede2000(lab(simulate(rgb1, vision)), lab(simulate(rgb2, vision)))


def board_values(gameplay):
    """The values a board can show side by side: from the lowest that any of the gameplay
    configuration's Modes deals (the first of its RandRange) up to 11."""
    modes = gameplay.get("Modes") if isinstance(gameplay, dict) else None
    if not isinstance(modes, list) or not modes:
        raise ValueError("the gameplay configuration needs a list of Modes")
    lowest = []
    for mode in modes:
        dealt = mode.get("RandRange") if isinstance(mode, dict) else None
        if not (isinstance(dealt, list) and dealt and isinstance(dealt[0], int)
                and 1 <= dealt[0] < HIGHEST_BOARD_VALUE):
            raise ValueError(f"a mode's RandRange needs a lowest value from 1 to "
                             f"{HIGHEST_BOARD_VALUE - 1}: {dealt!r}")
        lowest.append(dealt[0])
    return tuple(range(min(lowest), HIGHEST_BOARD_VALUE + 1))


def material_of(value):
    """The material a value wears, by its remainder modulo 10 (0 wears Number10)."""
    r = value % 10
    return f"Number{r if r else 10}"


class Palette:
    """The tile colour and digit colour of every material of one look, and the values a board
    shows side by side."""

    def __init__(self, tiles, digits, values):
        self.tiles = tiles
        self.digits = digits
        self.values = values

    @staticmethod
    def read(materials, values):
        """From an object holding NumberOld and Number1 ... Number10, each {"color", "digit"?}."""
        tiles, digits = {}, {}
        for name in MATERIALS:
            entry = materials.get(name)
            if not isinstance(entry, dict) or "color" not in entry:
                raise ValueError(f"{name} needs a colour")
            tiles[name] = parse_hex(entry["color"])
            digits[name] = parse_hex(entry.get("digit", "#FFFFFF"))
        return Palette(tiles, digits, values)

    def tile(self, value):
        return self.tiles[material_of(value)]

    def closest(self, vision):
        """The least difference between two board values' tiles, and that pair."""
        return min((difference(self.tile(a), self.tile(b), vision), a, b)
                   for a, b in combinations(self.values, 2))

    def contrasts(self):
        return {name: contrast(self.tiles[name], self.digits[name]) for name in MATERIALS}

    def problems(self):
        """Every figure that falls short, in words; none for a palette that passes."""
        out = []
        for vision in VISIONS:
            for a, b in combinations(self.values, 2):
                d = difference(self.tile(a), self.tile(b), vision)
                if d < LEAST_DIFFERENCE[vision]:
                    out.append(f"{a} and {b} differ by {d:.1f} for {vision} vision "
                               f"(at least {LEAST_DIFFERENCE[vision]:.0f})")
        for name, ratio in self.contrasts().items():
            if ratio < LEAST_CONTRAST:
                out.append(f"{name}'s digit has {ratio:.2f}:1 (at least {LEAST_CONTRAST}:1)")
        return out


def looks(assets, values):
    """The palettes of the configuration's looks: the light one at the top, the dark one in
    its "Dark" object."""
    return {"light": Palette.read(assets, values),
            "dark": Palette.read(assets.get("Dark", {}), values)}


def read_assets(path):
    return json.loads(Path(path).read_text(encoding="utf-8"))


CONFIGURATION = Path(__file__).resolve().parent.parent / "assets" / "_Configuration"


def shipped_looks(assets_path=CONFIGURATION / "Assets.json"):
    """The looks of an assets file, checked over the values of the Gameplay.json beside it."""
    assets_path = Path(assets_path)
    values = board_values(read_assets(assets_path.with_name("Gameplay.json")))
    return looks(read_assets(assets_path), values)


def main(argv):
    failed = False
    for name, palette in shipped_looks(*argv[1:2]).items():
        print(f"{name} look, values {palette.values[0]} ... {palette.values[-1]}")
        for vision in VISIONS:
            d, a, b = palette.closest(vision)
            print(f"  {vision:13} closest pair {a}/{b}: {d:5.1f} (at least {LEAST_DIFFERENCE[vision]:.0f})")
        worst = min(palette.contrasts().items(), key=lambda kv: kv[1])
        print(f"  lowest digit contrast: {worst[1]:.2f}:1 ({worst[0]})")
        for problem in palette.problems():
            print("  FAILS: " + problem)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
