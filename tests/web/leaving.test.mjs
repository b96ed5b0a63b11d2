// Leaving keeps the game: a reload, a closed tab and a renderer that crashes bring back the
// state left, right after the tutorial's end and right after a move; a second tab asks before
// it takes the game over; a save that cannot be read is told on the screen.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  firstFrame, openPage, setHidden, settledBoard, start, state, waitForState, withPhone,
} from "./phone.mjs";
import { SHOTS, SITE, makeMove, playTutorial } from "./play.mjs";

// What a player would miss after coming back.
const kept = (s) => ({ tutorial: s.tutorial, points: s.points, board: s.board });

// The ways a page goes: each returns the page that comes back.
const leaving = {
  async reload(page) {
    await start(page);
    return page;
  },
  async "closed tab"(page, url) {
    const context = page.context();
    await page.close();
    const next = await openPage(context);
    await start(next, url);
    return next;
  },
};

describe("leaving keeps the game", () => {
  for (const [how, leave] of Object.entries(leaving))
    test(`a ${how} right after the tutorial's end and right after a move`, async () => {
      await withPhone(SITE, async ({ server, context }) => {
        let page = await openPage(context);
        await start(page, server.url + "?seed=5");
        const ended = await playTutorial(page, { settled: false });
        page = await leave(page, server.url);
        const back = await waitForState(page, settledBoard, "the board after the tutorial");
        assert.deepEqual(kept(back), { ...kept(ended), board: back.board }, "normal play goes on");

        const { after } = await makeMove(page);
        page = await leave(page, server.url);
        assert.deepEqual(kept(await waitForState(page, settledBoard, "the board after the move")), kept(after));
        assert.deepEqual(page.errors, []);
      });
    });

  test("a renderer crash 100 ms after the page is hidden", async () => {
    await withPhone(SITE, async ({ server, context }) => {
      const page = await openPage(context);
      await start(page, server.url + "?seed=6");
      await playTutorial(page);
      await makeMove(page);
      const left = await state(page);
      await setHidden(page, true);
      await page.waitForTimeout(100);
      const crashed = page.waitForEvent("crash", { timeout: 10000 });
      page.goto("chrome://crash").catch(() => {});
      await crashed;
      const next = await openPage(context);
      await start(next, server.url);
      assert.deepEqual(kept(await waitForState(next, settledBoard, "the board after the crash")), kept(left));
    });
  });

  test("a second tab asks before it takes the game; the first then stops and saves", async () => {
    await withPhone(SITE, async ({ server, context }) => {
      const first = await openPage(context);
      await start(first, server.url + "?seed=7");
      await playTutorial(first);
      const { after } = await makeMove(first);

      const second = await openPage(context);
      await second.goto(server.url);
      const asks = second.locator("#elsewhere");
      await asks.waitFor({ state: "visible", timeout: 5000 });
      assert.match(await asks.textContent(), /open in another tab/);
      assert.equal(await second.evaluate(() => window.numchain.request('{"cmd":"state"}')).then((r) => JSON.parse(r).ok), false,
                   "the second tab runs no game while it asks");

      await second.locator("#elsewhere-button").click();
      await firstFrame(second); // in place: the game starts once the first tab has let go
      await waitForState(second, settledBoard, "the game in the second tab");
      assert.deepEqual(kept(await state(second)), kept(after));
      await first.locator("#elsewhere").waitFor({ state: "visible", timeout: 5000 });
      const frames = (await state(first)).frame;
      await first.waitForTimeout(500);
      assert.equal((await state(first)).frame, frames, "the first tab stopped");
      assert.deepEqual([...first.errors, ...second.errors], []);
    });
  });
});

describe("a save that cannot be read", () => {
  test("is told on the screen once", async () => {
    await withPhone(SITE, async ({ server, context }) => {
      const page = await openPage(context);
      await start(page, server.url);
      // Off the game's page, so that no game writes its folder back over the damage.
      await page.goto(server.url + "manifest.webmanifest");
      await page.waitForTimeout(500);
      await page.evaluate(() => new Promise((resolve, reject) => {
        const open = indexedDB.open("/data");
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const store = db.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
          const put = store.put({ timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode("@@ not a save @@") }, "/data/krelpp");
          put.onsuccess = () => {
            db.close();
            resolve();
          };
          put.onerror = () => reject(put.error);
        };
      }));
      await start(page, server.url);
      const told = await waitForState(page, (s) => s.notice !== null, "the notice");
      assert.equal(told.notice, "Your saved game could not be read; a copy was kept");
      await page.screenshot({ path: `${SHOTS}/phone-save-notice.png` });
      await start(page);
      await page.waitForTimeout(500);
      assert.equal((await state(page)).notice, null, "told again on the next start");
    });
  });
});
