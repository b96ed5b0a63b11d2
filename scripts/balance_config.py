#!/usr/bin/env python3
"""Sets the Classic mode's GridSize and RandRange of a copied Gameplay.json for one configuration
of the balance study (a game with no mode stored is Classic's): balance_config.py FILE
COLUMNSxROWS LOW-HIGH (HIGH the highest new value, inclusive)."""
import json
import os
import re
import sys

BOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "config",
                      "ConfigurationBounds.hpp")


def highest_new_value():
    """The highest value the game deals: one below its MaxRandRangeEnd (a dealt 10 would win
    without a move)."""
    with open(BOUNDS) as f:
        found = re.search(r"MaxRandRangeEnd = (\d+);", f.read())
    if not found:
        sys.exit(f"balance_config: no MaxRandRangeEnd in {BOUNDS}")
    return int(found.group(1)) - 1


def main():
    path, size, values = sys.argv[1:4]
    highest = highest_new_value()
    try:
        columns, rows = (int(n) for n in size.split("x"))
        low, high = (int(n) for n in values.split("-"))
    except ValueError:
        sys.exit(f"balance_config: {size} {values} is not COLUMNSxROWS LOW-HIGH")
    if not (1 <= columns <= 20 and 1 <= rows <= 20 and 1 <= low <= high <= highest):
        sys.exit(f"balance_config: {size} {values} is not a board of 1 to 20 cells a side "
                 f"with values from 1 to {highest}")
    with open(path) as f:
        config = json.load(f)
    classic = next((m for m in config.get("Modes", []) if m.get("Name") == "Classic"), None)
    if classic is None:
        sys.exit(f"balance_config: {path} has no Classic mode")
    classic["GridSize"] = [columns, rows]
    # The range's upper bound is never drawn.
    classic["RandRange"] = [low, high + 1]
    with open(path, "w") as f:
        json.dump(config, f, indent=2)


if __name__ == "__main__":
    main()
