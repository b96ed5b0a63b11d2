#!/usr/bin/env python3
"""Loops of files and two-way folder pairs in one folder of the sources (game/ by default).

usage: include_loops.py [SOURCE_ROOT [FOLDER]]

A class is its header and its source together: class A uses class B when a file of A includes
B's header (in any form the layering test reads). A loop is a set of classes that each reach
the others that way; a two-way pair is two folders whose classes use each other's. Prints each
loop and each pair, then the counts.
"""
import collections
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "layering"))
import check_layers  # noqa: E402


def uses(root, folder):
    """{class: set of classes it uses}, a class named by its path without the extension."""
    graph = collections.defaultdict(set)
    for here, _, files in os.walk(os.path.join(root, folder)):
        for name in sorted(f for f in files if f.endswith((".cpp", ".hpp"))):
            rel = os.path.relpath(os.path.join(here, name), root).replace(os.sep, "/")
            me = os.path.splitext(rel)[0]
            graph[me]
            with open(os.path.join(root, rel), encoding="utf-8") as f:
                for line in f:
                    match = check_layers.INCLUDE.match(line)
                    if not match:
                        continue
                    target = check_layers.resolve(root, rel, match.group(1) == '"',
                                                  match.group(2))
                    if target and target.startswith(folder + "/"):
                        other = os.path.splitext(target)[0]
                        if other != me:
                            graph[me].add(other)
    return graph


def loops(graph):
    """The strongly connected sets of more than one class (Tarjan's algorithm, iteratively)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                if len(members) > 1:
                    found.append(sorted(members))
    return found


def two_way_pairs(graph):
    folder = lambda c: os.path.dirname(c)
    edges = {(folder(a), folder(b)) for a, bs in graph.items() for b in bs if folder(a) != folder(b)}
    return sorted((a, b) for a, b in edges if a < b and (b, a) in edges)


def main(argv):
    root = argv[1] if len(argv) > 1 else "."
    folder = argv[2] if len(argv) > 2 else "game"
    graph = uses(root, folder)
    found = loops(graph)
    for members in found:
        print(f"loop of {len(members)}: {' '.join(members)}")
    pairs = two_way_pairs(graph)
    for a, b in pairs:
        print(f"two-way: {a} <-> {b}")
    print(f"{len(found)} loops, {len(pairs)} two-way folder pairs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
