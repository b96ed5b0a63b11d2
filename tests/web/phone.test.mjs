// The browser build on a phone: headless Chromium at 390 x 844 CSS pixels, device scale 3,
// touch. One page plays through in order: start, the tutorial with real touches, a merge,
// reloads, hiding, going offline and turning the phone.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import {
  PHONE, ask, drag, dragCells, launchPhone, openPage, screenshot, serve, setHidden, settledBoard,
  start, state, storedSave, tapButton, waitForState,
} from "./phone.mjs";

const ROOT = fileURLToPath(new URL("../../", import.meta.url));
const SITE = process.env.NUMCHAIN_SITE || ROOT + "build-web/site";
const SHOTS = process.env.NUMCHAIN_SHOTS || ROOT + "build-web";

// A notch above and a home bar below, as a phone's CSS reports them (env(safe-area-inset-*)).
const INSET = { top: 47, bottom: 34 };

const level = (name) => JSON.parse(readFileSync(`${ROOT}assets/${name}.json`, "utf8"));

// A chain the game accepts that scores: v neighbouring tiles (diagonals too) of value v >= 3
// (the merge steps score 0, 1, 2, ..., so 1s and 2s score nothing); none when the board has
// none.
function findChain(board) {
  const columns = board.length, rows = board[0].length;
  const extend = (chain) => {
    const [x, y] = chain[chain.length - 1], value = board[x][y];
    if (chain.length === value) return chain;
    for (let dx = -1; dx <= 1; ++dx)
      for (let dy = -1; dy <= 1; ++dy) {
        const nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= columns || ny >= rows || board[nx][ny] !== value) continue;
        if (chain.some(([cx, cy]) => cx === nx && cy === ny)) continue;
        const found = extend([...chain, [nx, ny]]);
        if (found) return found;
      }
    return null;
  };
  for (let x = 0; x < columns; ++x)
    for (let y = 0; y < rows; ++y) {
      const found = board[x][y] >= 3 && extend([[x, y]]);
      if (found) return found;
    }
  return null;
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
    for (let guard = 0; guard < 10; ++guard) {
      const s = await state(page);
      if (!s.tutorial) break;
      const current = level(s.tutorialLevel);
      if (!current.GenerateBoard) {
        await tapButton(page, "Tutorial");
      } else {
        await waitForState(page, settledBoard, `the board of ${s.tutorialLevel}`);
        await dragCells(page, current.HandPathPoints.filter((p) => p.isTap).map((p) => p.HandDestination));
      }
      await waitForState(page, (t) => t.tutorialIndex > s.tutorialIndex, `the level after ${s.tutorialLevel}`);
    }
    const s = await waitForState(page, (t) => !t.tutorial && settledBoard(t), "normal play");
    assert.equal(s.tutorialIndex, level("_Configuration/Levels").AllLevels.length);
    assert.ok(s.screens.some((x) => x.type === "Gameplay"));
  });

  test("a merge raises the score, vibrates and sounds", async () => {
    const before = await waitForState(page, settledBoard, "a settled board");
    const chain = findChain(before.board);
    assert.ok(chain, `a move on ${JSON.stringify(before.board)}`);
    await page.evaluate(() => {
      window.vibrations = [];
      window.soundsStarted = 0;
    });
    await dragCells(page, chain);
    const after = await waitForState(page, (s) => s.points > before.points && settledBoard(s), "the merge");
    assert.equal(after.points, before.points + ((chain.length - 1) * (chain.length - 2)) / 2);
    assert.ok((await page.evaluate(() => window.vibrations)).length > 0, "navigator.vibrate was called");
    assert.ok((await page.evaluate(() => window.soundsStarted)) > 0, "a sound was started");
  });

  test("a still board runs no frames until a touch", async () => {
    await waitForState(page, settledBoard, "a settled board");
    await page.waitForTimeout(1500);
    const before = (await state(page)).frame;
    await page.waitForTimeout(1000);
    const still = (await state(page)).frame;
    assert.ok(still - before <= 1, `${still - before} frames in a second of a still board`);
    await drag(page, [[2, 2]]);
    await page.waitForTimeout(300);
    assert.ok((await state(page)).frame > still, "the touch ran frames");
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
    await waitForState(page, pauseOpen, "the pause menu");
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

