// The page around the game: the emscripten module's settings, window.numchain for tests and
// tools, the offline cache, and nothing the browser would do with a finger on a web page
// (context menu, double-tap zoom, pinch zoom).
(function () {
  "use strict";
  const params = new URLSearchParams(location.search);

  window.Module = {
    canvas: document.getElementById("canvas"),
    // ?seed=N repeats a game, as --seed N does on the desktop.
    arguments: params.has("seed") ? ["--seed", params.get("seed")] : [],
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };

  // request(line): one driver request line in, its reply line out (docs/driver.md), for the
  // read-only commands and cell_point / button_point in CSS pixels from the page's top left.
  window.numchain = {
    request(line) {
      if (!Module.numchainGame)
        return JSON.stringify({ok: false, error: "the game has not started"});
      return Module.ccall("numchain_request", "string", ["number", "string"],
                          [Module.numchainGame, line]);
    },
  };

  for (const type of ["contextmenu", "dblclick", "gesturestart", "selectstart"])
    document.addEventListener(type, (event) => event.preventDefault(), {passive: false});

  if ("serviceWorker" in navigator)
    addEventListener("load", () => navigator.serviceWorker.register("sw.js"));
})();
