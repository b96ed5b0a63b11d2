#!/usr/bin/env python3
"""Cases of the layering check on small trees: each tree must give exactly its faults."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

LAYERS = """engine_core|engine/core||
engine_render|engine/render|engine_core|
engine_gl|engine/render/gl|engine_render|GL
engine_sdl|engine/platform/sdl|engine_core|SDL
engine_web|engine/platform/web|engine_core|emscripten
game|game/board|engine_render|
"""
LAYERS_LEAN = "engine_core|engine/core|||engine/core\n"
# Two game layers above the engine, as game/CMakeLists.txt writes them.
LAYERS_GAME = """engine_core|engine/core||
game_board|game/board|engine_core|
game_flow|game/flow|game_board|
"""
GAME_FILES = {"game/flow/GameManager.hpp": "\n", "game/board/GridController.hpp": "\n"}

# name, layers, {file: text}, the start of each expected fault
CASES = [
    ("a module uses the one below", LAYERS,
     {"engine/render/Camera.hpp": '#include "engine/core/Scene.hpp"\n',
      "game/board/Grid.cpp": '#include "engine/core/Scene.hpp"\n#include "engine/render/Camera.hpp"\n'},
     []),
    ("the engine includes the game", LAYERS,
     {"engine/core/Scene.cpp": '#include "game/board/Grid.hpp"\n'},
     ["engine/core/Scene.cpp:1: engine_core includes game/board/Grid.hpp"]),
    ("a module reaches up", LAYERS,
     {"engine/core/Scene.cpp": '#include "engine/render/Camera.hpp"\n'},
     ["engine/core/Scene.cpp:1: engine_core includes engine/render/Camera.hpp"]),
    ("SDL and GL outside their backends", LAYERS,
     {"engine/render/Renderer.cpp": "#include <GLES3/gl3.h>\n",
      "game/board/Grid.cpp": "#include <SDL.h>\n",
      "engine/render/gl/Gl.cpp": "#include <GLES3/gl3.h>\n",
      "engine/platform/sdl/Sdl.cpp": "#include <SDL.h>\n"},
     ["engine/render/Renderer.cpp:1: engine_render includes GLES3/gl3.h",
      "game/board/Grid.cpp:1: game includes SDL.h"]),
    ("the SDL backend takes nothing from the GL one", LAYERS,
     {"engine/platform/sdl/Sdl.cpp": '#include "engine/render/gl/GlRenderer.hpp"\n'},
     ["engine/platform/sdl/Sdl.cpp:1: engine_sdl includes engine/render/gl/GlRenderer.hpp"]),
    ("emscripten's headers in the browser backend only", LAYERS,
     {"engine/platform/web/Web.cpp": "#include <emscripten/html5.h>\n#include <emscripten.h>\n",
      "engine/render/Renderer.cpp": "#include <emscripten.h>\n"},
     ["engine/render/Renderer.cpp:1: engine_render includes emscripten.h"]),
    ("a folder of no module", LAYERS,
     {"engine/platform/other/Other.cpp": "\n"},
     ["engine/platform/other: belongs to no module"]),
    ("JSON in a lean header, not in its source", LAYERS_LEAN,
     {"engine/core/Scene.hpp": "#include <nlohmann/json.hpp>\n",
      "engine/core/Scene.cpp": "#include <nlohmann/json.hpp>\n"},
     ["engine/core/Scene.hpp:1: engine_core includes nlohmann/json.hpp"]),
    ("the engine includes the game in angle brackets", LAYERS_GAME,
     dict(GAME_FILES, **{"engine/core/Scene.cpp": "#include <game/board/GridController.hpp>\n"}),
     ["engine/core/Scene.cpp:1: engine_core includes game/board/GridController.hpp, against the layer "
      "order: game_board lies above engine_core"]),
    ("the engine includes the game by a relative path", LAYERS_GAME,
     dict(GAME_FILES, **{"engine/core/Scene.cpp": '#include "../../game/flow/GameManager.hpp"\n'}),
     ["engine/core/Scene.cpp:1: engine_core includes ../../game/flow/GameManager.hpp, against the "
      "layer order: game_flow lies above engine_core"]),
    ("a relative path to a file not written yet still names its folder", LAYERS_GAME,
     {"engine/core/Scene.cpp": '#include "../../game/flow/Later.hpp"\n'},
     ["engine/core/Scene.cpp:1: engine_core includes ../../game/flow/Later.hpp"]),
    ("a game layer includes the one above it", LAYERS_GAME,
     dict(GAME_FILES, **{"game/board/GridController.cpp": '#include "game/flow/GameManager.hpp"\n',
                         "game/flow/GameManager.cpp": '#include "game/board/GridController.hpp"\n'
                                                      '#include "GameManager.hpp"\n'}),
     ["game/board/GridController.cpp:1: game_board includes game/flow/GameManager.hpp, against "
      "the layer order: game_flow lies above game_board"]),
    ("a file beside its includer is found there", LAYERS_GAME,
     dict(GAME_FILES, **{"game/board/Number.cpp": '#include "../flow/GameManager.hpp"\n'
                                                  '#include "GridController.hpp"\n'}),
     ["game/board/Number.cpp:1: game_board includes ../flow/GameManager.hpp, against"]),
]


def run(layers, files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        with open(os.path.join(root, "layers.txt"), "w", encoding="utf-8") as f:
            f.write(layers)
        return check_layers.check(check_layers.read_modules(os.path.join(root, "layers.txt")),
                                  root)


def main():
    failed = 0
    for name, layers, files, expected in CASES:
        faults = sorted(run(layers, files))
        ok = len(faults) == len(expected) and all(
            f.startswith(e) for f, e in zip(faults, sorted(expected)))
        if not ok:
            failed += 1
            print(f"FAILED {name}: expected {sorted(expected)}, got {faults}")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
