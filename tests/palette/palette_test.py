"""The shipped tile palettes keep the values a board shows apart for every eye, and their digits
readable; the colour maths behind the figures is checked against published reference values."""

import copy
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "scripts"))

import colour_vision as cv  # noqa: E402

ASSETS = ROOT / "assets" / "_Configuration" / "Assets.json"
GAMEPLAY = ROOT / "assets" / "_Configuration" / "Gameplay.json"


class ColourMaths(unittest.TestCase):
    def test_ciede2000_matches_the_published_test_pairs(self):
        # Pairs 1, 7, 17, 25 and 34 of Sharma, Wu and Dalal's CIEDE2000 test data.
        cases = [
            ((50.0, 2.6772, -79.7751), (50.0, 0.0, -82.7485), 2.0425),
            ((50.0, 0.0, 0.0), (50.0, -1.0, 2.0), 2.3669),
            ((50.0, 2.5, 0.0), (73.0, 25.0, -18.0), 27.1492),
            ((60.2574, -34.0099, 36.2677), (60.4626, -34.1751, 39.4387), 1.2644),
            ((2.0776, 0.0795, -1.1350), (0.9033, -0.0636, -0.5514), 0.9082),
        ]
        for lab1, lab2, expected in cases:
            with self.subTest(lab1=lab1, lab2=lab2):
                self.assertAlmostEqual(cv.ciede2000(lab1, lab2), expected, places=4)
                self.assertAlmostEqual(cv.ciede2000(lab2, lab1), expected, places=4)

    def test_lab_and_contrast_of_known_colours(self):
        self.assertAlmostEqual(cv.contrast(cv.WHITE, (0.0, 0.0, 0.0)), 21.0, places=6)
        self.assertAlmostEqual(cv.contrast(cv.parse_hex("#777777"), cv.WHITE), 4.48, places=2)
        for rgb, expected in [((1.0, 1.0, 1.0), (100.0, 0.0, 0.0)),
                              ((1.0, 0.0, 0.0), (53.24, 80.09, 67.20))]:
            for got, want in zip(cv.lab(rgb), expected):
                self.assertAlmostEqual(got, want, places=1)

    def test_simulations_keep_greys_and_merge_the_confused_colours(self):
        grey = (0.5, 0.5, 0.5)
        red, green = cv.parse_hex("#D03030"), cv.parse_hex("#308A30")
        for vision in cv.MACHADO:
            with self.subTest(vision=vision):
                for got in cv.simulate(grey, vision):
                    self.assertAlmostEqual(got, 0.5, delta=0.01)
        # Red and green, far apart for normal vision, come close without red or green cones,
        # and stay apart for a tritanope.
        normal = cv.difference(red, green)
        self.assertLess(cv.difference(red, green, "protanopia"), normal / 2)
        self.assertLess(cv.difference(red, green, "deuteranopia"), normal / 2)
        self.assertGreater(cv.difference(red, green, "tritanopia"), normal / 2)


class BoardValues(unittest.TestCase):
    def test_from_the_lowest_any_mode_deals_up_to_eleven(self):
        cases = [([[4, 8]], range(4, 12)),
                 ([[4, 8], [3, 7], [5, 9]], range(3, 12)),
                 ([[1, 2]], range(1, 12))]
        for dealt, expected in cases:
            with self.subTest(dealt=dealt):
                modes = [{"Name": f"M{i}", "RandRange": r} for i, r in enumerate(dealt)]
                self.assertEqual(cv.board_values({"Modes": modes}), tuple(expected))

    def test_modes_without_a_usable_lowest_value_are_refused(self):
        for gameplay in [{}, {"Modes": []}, {"Modes": [{"Name": "A"}]},
                         {"Modes": [{"RandRange": []}]}, {"Modes": [{"RandRange": ["3", 7]}]},
                         {"Modes": [{"RandRange": [0, 7]}]}, {"Modes": [{"RandRange": [11, 12]}]},
                         {"Modes": ["Relaxed"]}, []]:
            with self.subTest(gameplay=gameplay):
                with self.assertRaises(ValueError):
                    cv.board_values(gameplay)


class ShippedPalette(unittest.TestCase):
    def setUp(self):
        self.assets = cv.read_assets(ASSETS)
        self.values = cv.board_values(cv.read_assets(GAMEPLAY))

    def test_every_look_meets_the_figures(self):
        looks = cv.shipped_looks(ASSETS)
        self.assertEqual(next(iter(looks.values())).values, self.values)
        self.assertEqual(set(looks), {"light", "dark"})
        self.assertIn("Dark", self.assets, "the dark look has colours of its own")
        for name, palette in looks.items():
            with self.subTest(look=name):
                self.assertEqual(palette.problems(), [])

    def test_eleven_wears_number1(self):
        palette = cv.looks(self.assets, self.values)["light"]
        self.assertEqual(palette.tile(11), palette.tiles["Number1"])
        self.assertEqual(palette.tile(10), palette.tiles["Number10"])

    def test_a_palette_that_falls_short_is_named(self):
        # The colours the tiles wore before: 6, 7 and 8 nearly one colour without red cones,
        # and a yellow digit-less tile under white digits.
        old = copy.deepcopy(self.assets)
        for name, colour in [("Number6", "#2565BB"), ("Number7", "#5B4FD6"),
                             ("Number8", "#9341BB")]:
            old[name] = {"color": colour}
        old["Number5"] = {"color": "#F2C94C"}
        problems = cv.looks(old, self.values)["light"].problems()
        self.assertTrue(any("6 and 7" in p and "protanopia" in p for p in problems), problems)
        self.assertTrue(any("7 and 8" in p and "normal" in p for p in problems), problems)
        self.assertTrue(any(p.startswith("Number5's digit") for p in problems), problems)

    def test_a_three_like_its_neighbours_is_named_where_a_mode_deals_threes(self):
        # The 3s the looks wore before a mode dealt them: a pale olive beside the dark look's
        # gold 5, a dark olive that a red-green colour-blind eye takes for the light look's 11.
        old = copy.deepcopy(self.assets)
        old["Number3"] = {"color": "#786300"}
        old["Dark"]["Number3"] = {"color": "#C8C060", "digit": "#1C1B29"}
        looks = cv.looks(old, tuple(range(3, 12)))
        self.assertTrue(any("3 and 5" in p and "normal" in p for p in looks["dark"].problems()))
        self.assertTrue(any("3 and 11" in p and "deuteranopia" in p
                            for p in looks["light"].problems()))
        for look in cv.looks(old, tuple(range(4, 12))).values():
            self.assertEqual(look.problems(), [])

    def test_a_look_without_every_material_is_refused(self):
        broken = copy.deepcopy(self.assets)
        del broken["Dark"]["Number7"]
        with self.assertRaisesRegex(ValueError, "Number7"):
            cv.looks(broken, self.values)


if __name__ == "__main__":
    unittest.main()
