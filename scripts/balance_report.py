#!/usr/bin/env python3
"""Writes the balance study's report from the autoplay lines in DIR/raw (a file per shard,
NAME_BOT_SHARD.jsonl): DIR/games.csv (every game), DIR/configurations.csv (one row per
configuration and bot, with the win rate's 95 % Wilson interval), the modes' targets, plots and
DIR/index.html.

    balance_report.py DIR [--wall-seconds S] [--jobs J]
"""
import argparse
import csv
import html
import json
import math
import os
import statistics

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

WIN = 10
VALUES = range(2, WIN + 1)
# What the shipped configuration must show (docs/balance.md).
STRONG_WINS = (0.2, 0.6)
SIMPLE_WINS_AT_MOST = 0.05
MOVES_TO_WIN = (300, 1500)
PHONE_PITCH = 48.0
# What each mode must show over its games (docs/balance.md): (mode, bot, what, test, wanted).
MODE_TARGETS = [
    ("Relaxed", "casual", "win rate", lambda s: s["winRate"] >= 0.40, "at least 40 %"),
    ("Relaxed", "casual", "median moves to the first 10",
     lambda s: s["medianMovesToWin"] is not None and 80 <= s["medianMovesToWin"] <= 400,
     "80 to 400"),
    ("Expert", "strong", "win rate", lambda s: 0.10 <= s["winRate"] <= 0.35, "10 % to 35 %"),
    ("Expert", "casual", "win rate", lambda s: s["winRate"] < 0.05, "under 5 %"),
]
Z95 = 1.959964


def wilson(wins, games):
    """The 95 % Wilson score interval of a win rate: (low, high)."""
    if games == 0:
        return (0.0, 1.0)
    p = wins / games
    centre = p + Z95 * Z95 / (2 * games)
    spread = Z95 * math.sqrt(p * (1 - p) / games + Z95 * Z95 / (4 * games * games))
    scale = 1 + Z95 * Z95 / games
    return (max(0.0, (centre - spread) / scale), min(1.0, (centre + spread) / scale))


def median(values):
    return statistics.median(values) if values else None


def merged(chunks):
    """One run's summary from its chunks' (games, summary) pairs, in chunk order."""
    games = [g for chunk_games, _ in chunks for g in chunk_games]
    first = chunks[0][1]
    wins = [g for g in games if g["won"]]
    best_tiles = {}
    for g in games:
        best_tiles[str(g["best"])] = best_tiles.get(str(g["best"]), 0) + 1
    wall = sum(summary["wallSeconds"] for _, summary in chunks)
    moves = sum(g["moves"] for g in games)
    summary = {key: first.get(key, "") for key in ("bot", "mode", "config", "board", "range",
                                                   "cellBound", "phonePitch")}
    summary.update({
        "games": len(games), "wins": len(wins), "winRate": len(wins) / len(games),
        "winInterval": wilson(len(wins), len(games)),
        "stuck": sum(1 for g in games if g["stuck"]),
        "unfinished": sum(1 for g in games if g["unfinished"]),
        "medianMoves": median([g["moves"] for g in games]),
        "medianMovesToWin": median([g["firstReached"][str(WIN)] for g in wins]),
        "bestValue": max(g["best"] for g in games),
        "bestTileCounts": dict(sorted(best_tiles.items(), key=lambda kv: int(kv[0]))),
        "movesPerSecond": moves / wall if wall > 0 else 0.0,
        "wallSeconds": wall,
    })
    return games, summary


def read_runs(folder):
    """{(size, range, bot): (games, summary)} from the raw lines, a file per chunk of games:
    NAME_BOT_CHUNK.jsonl."""
    chunks = {}
    raw = os.path.join(folder, "raw")
    for name in sorted(os.listdir(raw), key=chunk_order):
        if not name.endswith(".jsonl"):
            continue
        games, summary = [], None
        with open(os.path.join(raw, name)) as f:
            for line in f:
                record = json.loads(line)
                if record.get("summary"):
                    summary = record
                else:
                    games.append(record)
        if summary is None:
            raise SystemExit(f"balance_report: {name} has no summary line (the run failed)")
        size = f"{summary['board'][0]}x{summary['board'][1]}"
        values = f"{summary['range'][0]}-{summary['range'][1]}"
        # NAME_BOT_SHARD: the configuration's name is what comes before the bot.
        summary["config"] = name[:-len(".jsonl")].rpartition("_")[0].rpartition("_")[0]
        chunks.setdefault((size, values, summary["bot"]), []).append((games, summary))
    return {key: merged(parts) for key, parts in chunks.items()}


def chunk_order(name):
    """Files of one run in the order of their chunks (2 before 10)."""
    stem, _, chunk = name.rpartition(".")[0].rpartition("_")
    return (stem, int(chunk) if chunk.isdigit() else -1)


def size_key(size):
    columns, rows = (int(n) for n in size.split("x"))
    return (columns * rows, columns)


def range_key(values):
    low, high = (int(n) for n in values.split("-"))
    return (high, low)


def write_games(folder, runs):
    with open(os.path.join(folder, "games.csv"), "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["size", "range", "bot", "game", "moves", "points", "best", "won", "lost",
                      "stuck", "unfinished"]
                     + [f"reached{v}" for v in VALUES])
        for (size, values, bot), (games, _) in sorted(runs.items()):
            # Games are numbered through the run's chunks, in chunk order.
            for number, g in enumerate(games, 1):
                reached = [g["firstReached"].get(str(v), "") for v in VALUES]
                out.writerow([size, values, bot, number, g["moves"], g["points"], g["best"],
                              int(g["won"]), int(g["lost"]), int(g["stuck"]),
                              int(g["unfinished"])] + reached)


def fits(strong, simple):
    """Whether a configuration meets every figure the shipped one must show."""
    cells = strong["board"][0] * strong["board"][1]
    to_win = strong["medianMovesToWin"]
    return (cells >= strong["cellBound"]
            and STRONG_WINS[0] <= strong["winRate"] <= STRONG_WINS[1]
            and simple["winRate"] <= SIMPLE_WINS_AT_MOST
            and to_win is not None and MOVES_TO_WIN[0] <= to_win <= MOVES_TO_WIN[1]
            and strong["phonePitch"] >= PHONE_PITCH)


def write_configurations(folder, runs):
    rows = []
    for (size, values, bot), (games, s) in sorted(runs.items(),
                                                  key=lambda r: (size_key(r[0][0]),
                                                                 range_key(r[0][1]), r[0][2])):
        # The other bot's summary: none when the sweep played one bot only.
        other_bot = "simple" if bot == "strong" else "strong"
        other = runs.get((size, values, other_bot), (None, None))[1]
        pair = (s, other) if bot == "strong" else (other, s)
        rows.append({
            "size": size, "range": values, "bot": bot, "cells": s["board"][0] * s["board"][1],
            "cellBound": s["cellBound"], "phonePitch": round(s["phonePitch"], 1),
            "configuration": s["config"], "mode": s["mode"], "games": s["games"], "wins": s["wins"], "winRate": s["winRate"],
            "winLow95": round(s["winInterval"][0], 3), "winHigh95": round(s["winInterval"][1], 3),
            "stuck": s["stuck"],
            "unfinished": s["unfinished"],
            "medianMoves": s["medianMoves"], "medianMovesToWin": s["medianMovesToWin"],
            "bestValue": s["bestValue"],
            "bestTiles": " ".join(f"{k}:{v}" for k, v in s["bestTileCounts"].items()),
            "movesPerSecond": round(s["movesPerSecond"]),
            "fits": bool(other) and fits(*pair),
        })
    with open(os.path.join(folder, "configurations.csv"), "w", newline="") as f:
        out = csv.DictWriter(f, fieldnames=list(rows[0]), lineterminator="\n")
        out.writeheader()
        out.writerows(rows)
    return rows


def mode_targets(runs):
    """Each target of a mode the sweep played: (mode, bot, what, measured, wanted, met)."""
    by_mode = {(s["mode"], s["bot"]): s for _, s in runs.values()}
    found = []
    for mode, bot, what, test, wanted in MODE_TARGETS:
        s = by_mode.get((mode, bot))
        if s is None:
            continue
        if what == "win rate":
            low, high = s["winInterval"]
            measured = f"{s['winRate']:.0%} of {s['games']} (95 % CI {low:.0%} to {high:.0%})"
        else:
            measured = str(s["medianMovesToWin"])
        found.append((mode, bot, what, measured, wanted, test(s)))
    return found


def label(key, summary):
    """A run's name in the plots: its configuration's (a mode's, or a board and range) and bot."""
    return f"{summary['config']} {key[2]}"


def plot_win_intervals(folder, runs):
    keys = sorted(runs, key=lambda k: (size_key(k[0]), range_key(k[1]), k[2]))
    fig, panel = plt.subplots(figsize=(max(6, 0.45 * len(keys)), 4))
    for i, key in enumerate(keys):
        s = runs[key][1]
        low, high = s["winInterval"]
        panel.errorbar([i], [s["winRate"]], yerr=[[s["winRate"] - low], [high - s["winRate"]]],
                       fmt="o", capsize=4)
    panel.set_xticks(range(len(keys)), [label(k, runs[k][1]) for k in keys], rotation=90,
                     fontsize=8)
    panel.set_ylim(0, 1)
    panel.set_ylabel("win rate (95 % Wilson interval)")
    panel.set_title("games that made a 10")
    return save(fig, folder, "win_rate_ci.png")


def plot_moves_to_ten(folder, runs):
    """The moves to the first 10 of each game that made one, as a distribution per run."""
    keys = [k for k in sorted(runs, key=lambda k: (size_key(k[0]), range_key(k[1]), k[2]))
            if any(g["won"] for g in runs[k][0])]
    fig, panel = plt.subplots(figsize=(max(6, 0.45 * len(keys) + 2), 4))
    if keys:
        data = [[g["firstReached"][str(WIN)] for g in runs[k][0] if g["won"]] for k in keys]
        panel.boxplot(data, showfliers=False)
        for i, moves in enumerate(data, 1):
            panel.plot([i + 0.12 * ((j % 5) - 2) / 2 for j in range(len(moves))], moves, ".",
                       alpha=0.5, markersize=4)
        panel.set_xticks(range(1, len(keys) + 1), [label(k, runs[k][1]) for k in keys],
                         rotation=90, fontsize=8)
        panel.set_yscale("log")
    panel.set_ylabel("moves to the first 10")
    panel.set_title("moves to the first 10 (games that made one)")
    return save(fig, folder, "moves_to_first_10.png")


def save(fig, folder, name):
    fig.tight_layout()
    fig.savefig(os.path.join(folder, name), dpi=90)
    plt.close(fig)
    return name


def axes_of(runs):
    sizes = sorted({k[0] for k in runs}, key=size_key)
    ranges = sorted({k[1] for k in runs}, key=range_key)
    bots = sorted({k[2] for k in runs})
    return sizes, ranges, bots


def plot_grid(folder, runs, name, title, value_of, fmt):
    """A table of coloured cells, sizes down and ranges across, one panel per bot."""
    sizes, ranges, bots = axes_of(runs)
    fig, panels = plt.subplots(1, len(bots), figsize=(4.2 * len(bots), 0.5 * len(sizes) + 1.6),
                               squeeze=False)
    for panel, bot in zip(panels[0], bots):
        grid = [[value_of(runs[(s, r, bot)]) if (s, r, bot) in runs else float("nan")
                 for r in ranges] for s in sizes]
        image = panel.imshow(grid, cmap="viridis", aspect="auto")
        for i, row in enumerate(grid):
            for j, v in enumerate(row):
                panel.text(j, i, fmt(v), ha="center", va="center", color="white", fontsize=8)
        panel.set_xticks(range(len(ranges)), ranges)
        panel.set_yticks(range(len(sizes)), sizes)
        panel.set_xlabel("new tile values")
        panel.set_ylabel("board (columns x rows)")
        panel.set_title(f"{bot} bot")
        fig.colorbar(image, ax=panel, shrink=0.8)
    fig.suptitle(title)
    return save(fig, folder, name)


def plot_best_tiles(folder, runs):
    sizes, ranges, bots = axes_of(runs)
    keys = [(s, r) for s in sizes for r in ranges]
    highest = max(int(v) for _, s in runs.values() for v in s["bestTileCounts"])
    lowest = min(int(v) for _, s in runs.values() for v in s["bestTileCounts"])
    fig, panels = plt.subplots(len(bots), 1, figsize=(max(8, 0.32 * len(keys)), 3.4 * len(bots)),
                               squeeze=False)
    colours = plt.cm.plasma([i / max(1, highest - lowest) for i in range(highest - lowest + 1)])
    for panel, bot in zip(panels[:, 0], bots):
        bottom = [0.0] * len(keys)
        for value in range(lowest, highest + 1):
            shares = []
            for s, r in keys:
                summary = runs[(s, r, bot)][1] if (s, r, bot) in runs else None
                count = summary["bestTileCounts"].get(str(value), 0) if summary else 0
                shares.append(count / summary["games"] if summary else 0.0)
            panel.bar(range(len(keys)), shares, bottom=bottom, label=str(value),
                      color=colours[value - lowest])
            bottom = [b + v for b, v in zip(bottom, shares)]
        panel.set_xticks(range(len(keys)), [f"{s} {r}" for s, r in keys], rotation=90,
                         fontsize=7)
        panel.set_ylabel("share of games")
        panel.set_title(f"highest tile of each game, {bot} bot")
        panel.legend(title="tile", fontsize=7, ncol=2, bbox_to_anchor=(1.0, 1.0))
    return save(fig, folder, "best_tiles.png")


def plot_moves_to_values(folder, runs):
    """Median moves to first reach each value, a panel per range, a line per size."""
    sizes, ranges, bots = axes_of(runs)
    fig, panels = plt.subplots(len(bots), len(ranges), figsize=(3.2 * len(ranges), 3.0 * len(bots)),
                               squeeze=False, sharey=True)
    for row, bot in enumerate(bots):
        for col, r in enumerate(ranges):
            panel = panels[row][col]
            for s in sizes:
                if (s, r, bot) not in runs:
                    continue
                games = runs[(s, r, bot)][0]
                xs, ys = [], []
                for v in VALUES:
                    moves = [g["firstReached"][str(v)] for g in games if str(v) in g["firstReached"]]
                    if moves:
                        xs.append(v)
                        ys.append(max(1, statistics.median(moves)))
                panel.plot(xs, ys, marker="o", markersize=3, label=s)
            panel.set_yscale("log")
            panel.set_title(f"{r}, {bot} (games that reached it)", fontsize=8)
            panel.set_xlabel("tile value")
            panel.set_xticks(list(VALUES))
            if col == 0:
                panel.set_ylabel("median moves to reach it")
    panels[0][-1].legend(fontsize=7)
    return save(fig, folder, "moves_to_values.png")


def plot_lengths(folder, runs):
    sizes, ranges, bots = axes_of(runs)
    keys = [(s, r) for s in sizes for r in ranges]
    fig, panels = plt.subplots(len(bots), 1, figsize=(max(8, 0.32 * len(keys)), 3.2 * len(bots)),
                               squeeze=False)
    for panel, bot in zip(panels[:, 0], bots):
        data = [[g["moves"] for g in runs[(s, r, bot)][0]] if (s, r, bot) in runs else [0]
                for s, r in keys]
        panel.boxplot(data, showfliers=True)
        panel.set_xticks(range(1, len(keys) + 1), [f"{s} {r}" for s, r in keys], rotation=90,
                         fontsize=7)
        panel.set_yscale("log")
        panel.set_ylabel("moves in the game")
        panel.set_title(f"game length (to the win or the loss), {bot} bot")
    return save(fig, folder, "game_length.png")


def write_html(folder, rows, plots, args, targets):
    head = list(rows[0])
    goals = "".join(
        f"<tr><td>{html.escape(m)}</td><td>{html.escape(b)}</td><td>{html.escape(w)}</td>"
        f"<td>{html.escape(v)}</td><td>{html.escape(want)}</td><td>{'yes' if met else 'NO'}</td></tr>"
        for m, b, w, v, want, met in targets)
    goal_table = ("<h2>The modes' targets</h2><table><tr><th>mode</th><th>bot</th><th>figure</th>"
                  f"<th>measured</th><th>wanted</th><th>met</th></tr>{goals}</table>"
                  if targets else "")
    table = "".join(
        "<tr{}>{}</tr>".format(' class="fits"' if row["fits"] else "",
                               "".join(f"<td>{html.escape(str(row[k]))}</td>" for k in head))
        for row in rows)
    fitting = sorted({(r["size"], r["range"]) for r in rows if r["fits"]})
    verdict = (", ".join(f"{s} with {r}" for s, r in fitting) if fitting
               else "none: ship the closest and say so")
    figures = "".join(f'<h2>{html.escape(title)}</h2><img src="{name}" alt="{html.escape(title)}">'
                      for title, name in plots)
    page = f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>numchain balance study</title>
<style>body{{font-family:sans-serif;margin:2em}} table{{border-collapse:collapse;font-size:12px}}
td,th{{border:1px solid #bbb;padding:2px 6px;text-align:right}} tr.fits{{background:#cfc}}
img{{max-width:100%}}</style></head><body>
<h1>numchain balance study</h1>
<p>{len(rows)} runs; wall time {args.wall_seconds} s on {args.jobs} processes. Every game is
played to its first 10 or its loss (at most 5,000 moves); a game in which the game stopped
taking the bot's moves is ended there and counted as stuck, and one the bot could not play on
(no rest within 60 s of game time, or a chain its bounded search missed) as unfinished. Data: <a href="games.csv">games.csv</a>
(every game), <a href="configurations.csv">configurations.csv</a> (the table below).</p>
<p>A configuration fits when a 10 can be made on it (cells at least the cell bound), the strong
bot wins {STRONG_WINS[0]:.0%} to {STRONG_WINS[1]:.0%} of its games and the simple one at most
{SIMPLE_WINS_AT_MOST:.0%}, the strong bot's median moves to a win lie between {MOVES_TO_WIN[0]}
and {MOVES_TO_WIN[1]}, and the tile pitch on a 390 x 844 phone screen is at least
{PHONE_PITCH:.0f} px. Fitting: <b>{html.escape(verdict)}</b>.</p>
<p>The cell bound is the fewest cells on which a 10 can be made at all: with new tiles up to m,
a tile of v &gt; m needs v - 1 tiles of v - 1 at once, built one after another, so
cells(v) = (v - 2) + cells(v - 1) and cells(m) = 1.</p>
{goal_table}
<table><tr>{"".join(f"<th>{html.escape(k)}</th>" for k in head)}</tr>{table}</table>
{figures}
</body></html>
"""
    with open(os.path.join(folder, "index.html"), "w") as f:
        f.write(page)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--wall-seconds", default="?")
    parser.add_argument("--jobs", default="?")
    args = parser.parse_args()
    runs = read_runs(args.folder)
    if not runs:
        raise SystemExit("balance_report: no runs in " + os.path.join(args.folder, "raw"))
    write_games(args.folder, runs)
    rows = write_configurations(args.folder, runs)
    plots = [
        ("Win rate (games that made a 10)",
         plot_grid(args.folder, runs, "win_rate.png", "win rate",
                   lambda run: run[1]["winRate"], lambda v: f"{v:.0%}")),
        ("Median moves to a win",
         plot_grid(args.folder, runs, "moves_to_win.png", "median moves to the first 10",
                   lambda run: run[1]["medianMovesToWin"] or float("nan"),
                   lambda v: "-" if v != v else f"{v:.0f}")),
        ("Cells on the board less the cell bound (below 0: a 10 cannot be made)",
         plot_grid(args.folder, runs, "cell_bound.png", "cells - cell bound",
                   lambda run: run[1]["board"][0] * run[1]["board"][1] - run[1]["cellBound"],
                   lambda v: f"{v:.0f}")),
        ("Highest tile of each game", plot_best_tiles(args.folder, runs)),
        ("Moves to reach each value", plot_moves_to_values(args.folder, runs)),
        ("Game length", plot_lengths(args.folder, runs)),
        ("Win rate with its 95 % interval", plot_win_intervals(args.folder, runs)),
        ("Moves to the first 10", plot_moves_to_ten(args.folder, runs)),
    ]
    targets = mode_targets(runs)
    write_html(args.folder, rows, plots, args, targets)
    with open(os.path.join(args.folder, "targets.csv"), "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(["mode", "bot", "figure", "measured", "wanted", "met"])
        out.writerows([m, b, w, v, want, int(met)] for m, b, w, v, want, met in targets)


if __name__ == "__main__":
    main()
