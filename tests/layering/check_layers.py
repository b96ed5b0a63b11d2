#!/usr/bin/env python3
"""Checks that every source file includes only what its module may use.

usage: check_layers.py LAYERS_FILE SOURCE_ROOT

LAYERS_FILE has one line a module, written by CMake (cmake/NumchainModule.cmake):
    name|dir,dir|dep,dep|tag,tag|lean,lean
A file in one of a module's folders may include files of those folders and of the folders of
the modules it depends on (directly or through them); the library headers of a tag (SDL, GL,
emscripten)
only where its module names the tag; and headers in a lean folder include no JSON library.
Prints one line a fault and exits 1 when there is any.
"""
import os
import re
import sys

OURS = ("engine/", "game/", "app/")
THIRD_PARTY = {
    "SDL": re.compile(r"^SDL"),
    "GL": re.compile(r"^(GLES\d*|EGL|GL)/"),
    "emscripten": re.compile(r"^emscripten[/.]"),
}
JSON = re.compile(r"^nlohmann/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_modules(path):
    modules = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            fields = (line.split("|") + [""] * 5)[:5]
            name, dirs, deps, tags, lean = (
                [x for x in field.split(",") if x] for field in fields)
            modules[name[0]] = {"dirs": dirs, "deps": deps, "tags": set(tags), "lean": set(lean)}
    return modules


def allowed_dirs(modules, name, seen=None):
    seen = set() if seen is None else seen
    if name in seen or name not in modules:
        return set()
    seen.add(name)
    out = set(modules[name]["dirs"])
    for dep in modules[name]["deps"]:
        out |= allowed_dirs(modules, dep, seen)
    return out


def check(modules, root):
    owner = {d: name for name, m in modules.items() for d in m["dirs"]}
    faults = []
    for top in ("engine", "game", "app"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            rel_dir = os.path.relpath(folder, root).replace(os.sep, "/")
            sources = sorted(f for f in files if f.endswith((".cpp", ".hpp")))
            if not sources:
                continue
            name = owner.get(rel_dir)
            if name is None:
                faults.append(f"{rel_dir}: belongs to no module (add it to a numchain_module)")
                continue
            allowed = allowed_dirs(modules, name)
            for source in sources:
                faults += check_file(os.path.join(folder, source), f"{rel_dir}/{source}",
                                     name, modules[name], allowed)
    return faults


def check_file(path, rel, name, module, allowed):
    faults = []
    lean = rel.endswith(".hpp") and os.path.dirname(rel) in module["lean"]
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, target = match.group(1) == '"', match.group(2)
            where = f"{rel}:{number}: {name} includes {target}"
            if quoted and target.startswith(OURS):
                if os.path.dirname(target) not in allowed:
                    faults.append(f"{where}, a module it does not link")
                continue
            for tag, pattern in THIRD_PARTY.items():
                if pattern.match(target) and tag not in module["tags"]:
                    faults.append(f"{where}, which only the {tag} backend may include")
            if lean and JSON.match(target):
                faults.append(f"{where}: the headers of {os.path.dirname(rel)} stay free of it")
    return faults


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    faults = check(read_modules(argv[1]), argv[2])
    for fault in faults:
        print(fault)
    print(f"layering: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
