#!/usr/bin/env python3
"""Sets GridSize and RandRange of a copied Gameplay.json for one configuration of the balance
study: balance_config.py FILE COLUMNSxROWS LOW-HIGH (HIGH the highest new value, inclusive)."""
import json
import sys


def main():
    path, size, values = sys.argv[1:4]
    columns, rows = (int(n) for n in size.split("x"))
    low, high = (int(n) for n in values.split("-"))
    if not (1 <= columns <= 20 and 1 <= rows <= 20 and 1 <= low <= high <= 20):
        sys.exit(f"balance_config: {size} {values} is not a board of 1 to 20 cells a side "
                 "with values from 1 to 20")
    with open(path) as f:
        config = json.load(f)
    config["GridSize"] = [columns, rows]
    # The range's upper bound is never drawn.
    config["RandRange"] = [low, high + 1]
    with open(path, "w") as f:
        json.dump(config, f, indent=2)


if __name__ == "__main__":
    main()
