// The browser build on a phone: headless Chromium at 390 x 844 CSS pixels, device scale 3,
// touch. One page plays through in order: start, the tutorial with real touches, a merge,
// reloads, hiding, going offline and turning the phone.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  PHONE, ask, drag, launchPhone, openPage, screenshot, serve, setHidden, settledBoard, start, state,
  storedSave, tapButton, waitForState,
} from "./phone.mjs";
import { SHOTS, SITE, level, makeMove, playTutorial } from "./play.mjs";

// A notch above and a home bar below, as a phone's CSS reports them (env(safe-area-inset-*)).
const INSET = { top: 47, bottom: 34 };

// Animation-frame callbacks and main-thread task time (Chromium's TaskDuration) over ms.
async function mainThreadOver(page, ms) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const metrics = async () => Object.fromEntries(
    (await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const [calls, from] = [await page.evaluate(() => window.frameCallbacks), await metrics()];
  await page.waitForTimeout(ms);
  const callbacks = (await page.evaluate(() => window.frameCallbacks)) - calls;
  const to = await metrics();
  await cdp.detach();
  const perSecond = (name) => ((to[name] - from[name]) * 1000) / (ms / 1000);
  return { callbacks, taskMsPerSecond: perSecond("TaskDuration"), scriptMsPerSecond: perSecond("ScriptDuration") };
}

// The same figures for a page with nothing on it but a line of text.
async function staticFloor(context, ms) {
  const page = await context.newPage();
  try {
    await page.setContent("<!doctype html><title>static</title><p>A static page.</p>");
    await page.waitForTimeout(500);
    return await mainThreadOver(page, ms);
  } finally {
    await page.close();
  }
}

describe("the game in a phone's browser", () => {
  let server, browser, context, page;

  before(async () => {
    server = await serve(SITE);
    ({ browser, context } = await launchPhone());
    await context.addInitScript((inset) => addEventListener("DOMContentLoaded", () => {
      const style = document.createElement("style");
      style.textContent = `#safe-area { padding: ${inset.top}px 0 ${inset.bottom}px 0 !important; }`;
      document.head.append(style);
    }), INSET);
    page = await openPage(context);
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });

  test("starts without a console error and draws its first frame", async () => {
    const ms = await start(page, server.url + "?seed=3");
    console.log(`first frame ${ms.toFixed(0)} ms after navigation`);
    await waitForState(page, (s) => s.screens.some((screen) => screen.type === "Tutorial"), "the tutorial");
    assert.deepEqual(page.errors, []);
  });

  test("the frame shows the game, not a blank canvas", async () => {
    await waitForState(page, (s) => s.screens.some((x) => x.type === "Tutorial" && x.alpha === 1), "the tutorial faded in");
    const shot = await screenshot(page, `${SHOTS}/phone-portrait.png`);
    const { point } = await ask(page, { cmd: "button_point", screen: "Tutorial" });
    const button = shot.pixel(point[0], point[1] - 20);
    const backdrop = shot.pixel(PHONE.width / 2, PHONE.height / 2);
    const distance = button.reduce((sum, c, i) => sum + Math.abs(c - backdrop[i]), 0);
    assert.ok(distance > 150, `button ${button} against backdrop ${backdrop}`);
  });

  test("the tutorial plays through with touches", async () => {
    const s = await playTutorial(page);
    assert.equal(s.tutorialIndex, level("_Configuration/Levels").AllLevels.length);
    assert.ok(s.screens.some((x) => x.type === "Gameplay"));
  });

  test("a merge raises the score, vibrates and sounds", async () => {
    await page.evaluate(() => {
      window.vibrations = [];
      window.soundsStarted = 0;
    });
    const { before, after, chain } = await makeMove(page);
    assert.equal(after.points, before.points + ((chain.length - 1) * (chain.length - 2)) / 2);
    assert.ok((await page.evaluate(() => window.vibrations)).length > 0, "navigator.vibrate was called");
    assert.ok((await page.evaluate(() => window.soundsStarted)) > 0, "a sound was started");
  });

  test("a still board sleeps: no animation frame and next to no main-thread work until a touch", async () => {
    // The hint would come after 8 s of rest and move the hand: the player's switch turns it off.
    const pauseShown = (s) => s.screens.some((x) => x.type === "Pause" && x.alpha === 1);
    await page.keyboard.press("Escape");
    await waitForState(page, pauseShown, "the pause menu");
    await tapButton(page, "Pause", 20000, "Hints");
    await waitForState(page, (s) => s.screens.some((x) => x.type === "Pause" && /off/.test(x.texts.hintsCaption)), "hints off");
    await page.keyboard.press("Escape");
    await waitForState(page, settledBoard, "a settled board");
    // The work a move leaves behind (the save's copy to IndexedDB, garbage collection) ends.
    await page.waitForTimeout(3000);
    const still = await mainThreadOver(page, 10000);
    const floor = await staticFloor(context, 10000);
    console.log(`still board over 10 s: ${still.callbacks} animation-frame callbacks, ` +
                `${still.taskMsPerSecond.toFixed(2)} ms of main-thread tasks a second, ` +
                `${still.scriptMsPerSecond.toFixed(2)} ms of script (a static page: ` +
                `${floor.taskMsPerSecond.toFixed(2)} ms, ${floor.scriptMsPerSecond.toFixed(2)} ms)`);
    assert.equal(still.callbacks, 0);
    assert.ok(still.taskMsPerSecond <= 2, `${still.taskMsPerSecond} ms a second`);
    const frame = (await state(page)).frame;
    await drag(page, [[2, 2]]);
    await page.waitForTimeout(300);
    assert.ok((await state(page)).frame > frame, "the touch ran frames");
  });

  test("the score bar keeps out of the notch", async () => {
    const shot = await screenshot(page, `${SHOTS}/phone-play.png`);
    const { point: [x, y] } = await ask(page, { cmd: "button_point", screen: "Gameplay" });
    assert.ok(y > INSET.top, `the bar's button at ${y}`);
    // Inside the notch's band only the backdrop shows, the same colour across the row.
    const band = INSET.top - 6;
    const [a, b] = [shot.pixel(x, band), shot.pixel(2, band)];
    assert.ok(a.every((c, i) => Math.abs(c - b[i]) < 12), `${a} above the button, ${b} at the edge`);
  });

  test("the keyboard's Escape opens the pause menu and closes it again", async () => {
    await waitForState(page, settledBoard, "a settled board");
    const pauseOpen = (s) => s.screens.some((x) => x.type === "Pause");
    await page.keyboard.press("Escape");
    await waitForState(page, (s) => s.screens.some((x) => x.type === "Pause" && x.alpha === 1), "the pause menu");
    // The dim over the game is even along its inner diagonal from the bottom left corner (a
    // flat shape's edge fade once left a seam of lighter pixels there).
    const shot = await screenshot(page, `${SHOTS}/phone-pause.png`);
    const bottom = PHONE.height * PHONE.scale - 1;
    for (let i = 4; i < 24; ++i) {
      const [on, beside] = [shot.device(i, bottom - i), shot.device(i + 3, bottom - i)];
      assert.ok(on.every((c, k) => Math.abs(c - beside[k]) < 10), `${on} on the diagonal, ${beside} beside it`);
    }
    await page.keyboard.press("Escape");
    await waitForState(page, (s) => !pauseOpen(s) && s.settled, "the board again");
  });

  test("a reload keeps the board and the score", async () => {
    const before = await state(page);
    // The save reaches IndexedDB a moment after the move.
    for (let i = 0; i < 50 && (await storedSave(page))?.Points !== before.points; ++i)
      await page.waitForTimeout(100);
    await start(page);
    const after = await waitForState(page, settledBoard, "the restored board");
    assert.equal(after.points, before.points);
    assert.deepEqual(after.board, before.board);
  });

  test("hiding the page writes the save", async () => {
    await waitForState(page, settledBoard, "a settled board");
    const before = await storedSave(page);
    await setHidden(page, true);
    let saved = before;
    for (let i = 0; i < 50 && saved.appQuitTime === before.appQuitTime; ++i) {
      await page.waitForTimeout(100);
      saved = await storedSave(page);
    }
    assert.notEqual(saved.appQuitTime, before.appQuitTime);
    assert.equal(saved.Points, (await state(page)).points);
    await setHidden(page, false);
  });

  test("leaving the page quits the game and writes the save", async () => {
    const before = await storedSave(page);
    const frame = (await state(page)).frame;
    await page.evaluate(() => dispatchEvent(new PageTransitionEvent("pagehide", { persisted: false })));
    let saved = before;
    for (let i = 0; i < 50 && saved.appQuitTime === before.appQuitTime; ++i) {
      await page.waitForTimeout(100);
      saved = await storedSave(page);
    }
    assert.notEqual(saved.appQuitTime, before.appQuitTime);
    await page.waitForTimeout(300);
    const after = await state(page);
    assert.ok(after.frame <= frame + 2, `frames ran after quitting: ${frame} then ${after.frame}`);
  });

  test("a reload without a network still starts the game", async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    try {
      await start(page);
      const s = await waitForState(page, settledBoard, "the board, offline");
      assert.equal(s.tutorial, false);
    } finally {
      await context.setOffline(false);
    }
  });

  test("turned to landscape, the board stays in view", async () => {
    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    await page.waitForTimeout(500);
    const s = await waitForState(page, settledBoard, "the board in landscape");
    const inView = ([px, py]) => px > 0 && px < PHONE.height && py > 0 && py < PHONE.width;
    for (let x = 0; x < s.board.length; ++x)
      for (let y = 0; y < s.board[x].length; ++y) {
        const { point } = await ask(page, { cmd: "cell_point", cell: [x, y] });
        assert.ok(inView(point), `cell ${x},${y} at ${point}`);
      }

    await screenshot(page, `${SHOTS}/phone-landscape.png`);
    assert.deepEqual(page.errors, []);
  });
});

describe("a phone that asks for dark colours", () => {
  test("the game follows prefers-color-scheme, also when it changes while the page is hidden", async () => {
    const server = await serve(SITE);
    const { browser, context } = await launchPhone();
    try {
      const page = await openPage(context);
      const backdrop = async (name) => {
        await page.waitForTimeout(300);
        const shot = await screenshot(page, `${SHOTS}/phone-${name}.png`);
        const [r, g, b] = shot.pixel(PHONE.width / 2, PHONE.height / 2);
        return r + g + b;
      };
      await page.emulateMedia({ colorScheme: "dark" });
      await start(page, server.url + "?seed=3");
      assert.ok(await backdrop("dark") < 200, "a light backdrop in the dark look");
      await page.emulateMedia({ colorScheme: "light" });
      await setHidden(page, true);
      await setHidden(page, false);
      assert.ok(await backdrop("light-again") > 500, "still dark after the system turned light");
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close();
      server.close();
    }
  });
});

describe("a browser without WebGL 2", () => {
  test("says so on the page and in the console", async () => {
    const server = await serve(SITE);
    const { browser, context } = await launchPhone(["--disable-webgl"]);
    try {
      const page = await openPage(context);
      await page.goto(server.url);
      const note = page.locator("#failure");
      await note.waitFor({ state: "visible", timeout: 20000 });
      assert.match(await note.textContent(), /WebGL 2/);
      assert.ok(page.errors.some((e) => e.includes("no WebGL 2 context")), page.errors.join("\n"));
    } finally {
      await browser.close();
      server.close();
    }
  });
});

