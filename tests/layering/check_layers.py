#!/usr/bin/env python3
"""Checks that every source file includes only what its module may use.

usage: check_layers.py LAYERS_FILE SOURCE_ROOT

LAYERS_FILE has one line a module, written by CMake (cmake/NumchainModule.cmake):
    name|dir,dir|dep,dep|tag,tag|lean,lean
A file in one of a module's folders may include files of those folders and of the folders of
the modules it depends on (directly or through them); the library headers of a tag (SDL, GL,
emscripten) only where its module names the tag; and headers in a lean folder include no JSON
library. Every include form counts: quoted or in angle brackets, from the source root or
relative to the including file ("../flow/GameManager.hpp").
Prints one line a fault and exits 1 when there is any.
"""
import os
import re
import sys

OURS = ("engine", "game", "app")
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


def below(modules, name, seen=None):
    """The modules that name may use: itself and every module it depends on."""
    seen = set() if seen is None else seen
    if name in seen or name not in modules:
        return seen
    seen.add(name)
    for dep in modules[name]["deps"]:
        below(modules, dep, seen)
    return seen


def resolve(root, rel, quoted, target):
    """The include's file relative to root when it is one of ours, else None. A quoted include
    is looked for beside the including file first, then from the root, as the compiler does."""
    beside = os.path.join(os.path.dirname(rel), target)
    candidates = [beside, target] if quoted else [target]
    for candidate in candidates:
        path = normal(candidate)
        if is_ours(path) and os.path.isfile(os.path.join(root, path)):
            return path
    # A file that is not there yet still names its folder.
    path = normal(beside if quoted and target.startswith(".") else target)
    return path if is_ours(path) else None


def normal(path):
    return os.path.normpath(path).replace(os.sep, "/")


def is_ours(path):
    return "/" in path and path.split("/", 1)[0] in OURS


def check(modules, root):
    owner = {d: name for name, m in modules.items() for d in m["dirs"]}
    faults = []
    for top in OURS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            rel_dir = os.path.relpath(folder, root).replace(os.sep, "/")
            sources = sorted(f for f in files if f.endswith((".cpp", ".hpp")))
            if not sources:
                continue
            name = owner.get(rel_dir)
            if name is None:
                faults.append(f"{rel_dir}: belongs to no module (add it to a numchain_module)")
                continue
            for source in sources:
                faults += check_file(root, f"{rel_dir}/{source}", name, modules, owner)
    return faults


def check_file(root, rel, name, modules, owner):
    """A fault for each include of rel that its module may not make."""
    module = modules[name]
    usable = below(modules, name)
    lean = rel.endswith(".hpp") and os.path.dirname(rel) in module["lean"]
    faults = []
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(2)
            where = f"{rel}:{number}: {name} includes {target}"
            ours = resolve(root, rel, match.group(1) == '"', target)
            if ours is not None:
                target_module = owner.get(os.path.dirname(ours))
                if target_module not in usable:
                    faults.append(f"{where}, {why(modules, name, target_module)}")
                continue
            for tag, pattern in THIRD_PARTY.items():
                if pattern.match(target) and tag not in module["tags"]:
                    faults.append(f"{where}, which only the {tag} backend may include")
            if lean and JSON.match(target):
                faults.append(f"{where}: the headers of {os.path.dirname(rel)} stay free of it")
    return faults


def why(modules, name, target_module):
    if target_module is not None and name in below(modules, target_module):
        return (f"against the layer order: {target_module} lies above {name} (hand what it "
                f"needs down as a callback or a bus message)")
    return f"a module it does not link (it may use {', '.join(sorted(below(modules, name)))})"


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
