// The page around the game: the emscripten module's settings, window.numchain for tests and
// tools, one game per browser (a second tab asks before it takes over), the failure line, the
// "Updated" notice, the offline cache, and nothing the browser would do with a finger on a web
// page (context menu, double-tap zoom, pinch zoom).
(function () {
  "use strict";
  const build = document.currentScript.dataset;
  const params = new URLSearchParams(location.search);
  const byId = (id) => document.getElementById(id);
  let started = false; // the first frame is drawn
  let stopped = false; // another tab took the game

  // A start-up failure: the reason and a way out of a broken cache. The button clears the
  // page's caches and its service worker (never the saved game) and loads the page anew.
  function fail(text) {
    if (started || stopped)
      return;
    byId("failure-text").textContent = text;
    byId("failure").hidden = false;
    byId("elsewhere").hidden = true;
  }
  byId("failure-button").addEventListener("click", async () => {
    try {
      await Promise.all((await caches.keys()).map((name) => caches.delete(name)));
      const workers = navigator.serviceWorker ? await navigator.serviceWorker.getRegistrations() : [];
      await Promise.all(workers.map((worker) => worker.unregister()));
    } finally {
      location.reload();
    }
  });
  const broken = "numchain could not start; the browser's console says why.";
  addEventListener("error", () => fail(broken));
  addEventListener("unhandledrejection", () => fail(broken));

  // One line for a few seconds at the bottom of the screen.
  function notice(text) {
    const line = byId("notice");
    line.textContent = text;
    line.style.opacity = "1";
    line.hidden = false;
    setTimeout(() => (line.style.opacity = "0"), 2500);
    setTimeout(() => (line.hidden = true), 3000);
  }

  // The first frame of a build other than the one this browser ran before says so, once.
  addEventListener("numchain-first-frame", () => {
    started = true;
    const last = localStorage.getItem("numchain-build");
    if (last && last !== build.build)
      notice("Updated");
    localStorage.setItem("numchain-build", build.build);
  });

  const files = {"numchain.wasm": build.wasm, "numchain.data": build.data};
  window.Module = {
    canvas: byId("canvas"),
    // ?seed=N repeats a game, as --seed N does on the desktop.
    arguments: params.has("seed") ? ["--seed", params.get("seed")] : [],
    locateFile: (name) => files[name] || name,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    onAbort: () => fail(broken),
  };

  // request(line): one driver request line in, its reply line out (docs/driver.md), for the
  // read-only commands and cell_point / button_point in CSS pixels from the page's top left.
  // build: this page's build. fail(text): the game could not start.
  window.numchain = {
    build: build.build,
    fail,
    request(line) {
      if (!Module.numchainGame)
        return JSON.stringify({ok: false, error: "the game has not started"});
      return Module.ccall("numchain_request", "string", ["number", "string"],
                          [Module.numchainGame, line]);
    },
  };

  function startGame() {
    const script = document.createElement("script");
    script.src = build.game;
    script.async = true;
    script.onerror = () => fail("numchain could not load its files; check the connection.");
    document.body.append(script);
  }

  // Resolves once the game's files have reached IndexedDB.
  function saved() {
    const storage = Module.numchainStorage;
    if (!storage || !storage.busy)
      return Promise.resolve();
    return new Promise((done) => storage.idle.push(done));
  }

  function showElsewhere(text) {
    byId("elsewhere-text").textContent = text;
    byId("elsewhere").hidden = false;
  }

  // One tab plays; it holds the lock until another tab asks for the game. That tab waits for
  // the lock, which comes when the first one has stopped and saved (or was closed).
  const takeOverKey = "numchain-take-over";
  function playAlone() {
    if (!navigator.locks || typeof BroadcastChannel === "undefined")
      return startGame();
    const channel = new BroadcastChannel("numchain");
    let granted = false;
    navigator.locks.request("numchain-game", () => {
      granted = true;
      byId("elsewhere").hidden = true;
      startGame();
      return new Promise((release) => {
        channel.onmessage = async (event) => {
          if (event.data !== "take-over" || stopped)
            return;
          stopped = true;
          if (Module.numchainGame)
            Module.ccall("numchain_stop", null, ["number"], [Module.numchainGame]);
          await saved();
          byId("canvas").hidden = true;
          showElsewhere("numchain is now open in another tab.");
          release();
        };
      });
    });
    const takeOver = () => channel.postMessage("take-over");
    byId("elsewhere-button").addEventListener("click", () => {
      if (!stopped)
        return takeOver();
      sessionStorage.setItem(takeOverKey, "1");
      location.reload();
    });
    if (sessionStorage.getItem(takeOverKey)) {
      sessionStorage.removeItem(takeOverKey);
      takeOver();
    }
    // A reload's old page lets go of the lock a moment after the new one asks.
    setTimeout(() => granted || stopped || showElsewhere("numchain is open in another tab."), 1000);
  }

  for (const type of ["contextmenu", "dblclick", "gesturestart", "selectstart"])
    document.addEventListener(type, (event) => event.preventDefault(), {passive: false});
  // Pinch zoom on a trackpad arrives as a wheel with the control key.
  document.addEventListener("wheel", (event) => event.ctrlKey && event.preventDefault(),
                            {passive: false});

  playAlone();
  if ("serviceWorker" in navigator)
    addEventListener("load", () => {
      // Every start looks for a new build (the browser's own look may wait a day); a new
      // worker fills its cache during this visit and serves the next one. Without the worker
      // the game still runs, only not offline.
      navigator.serviceWorker.register("sw.js", {updateViaCache: "none"})
        .then((registration) => registration.update())
        .catch((error) => console.warn("Offline cache: " + error));
    });
})();
