// A deploy over an installed build, from a host that sends Last-Modified and no Cache-Control:
// the second build comes from the first one's linked files, each changed by a few bytes (a
// comment, a custom wasm section, a byte past the data's last file), laid out by the build's
// own site script (cmake/WebSite.cmake) under new names. Every visit must draw, run one
// build's files only, and run the new build from the second visit after the deploy on. And
// every start-up failure shows the failure line, whose button clears the caches and reloads.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { firstFrame, launchPhone, openPage, serve, start } from "./phone.mjs";
import { ROOT, SITE } from "./play.mjs";

const LINKED = join(SITE, "../linked");
const DAY = 24 * 3600 * 1000;

// A wasm custom section "numchain-build" holding one byte: a valid module, other bytes.
const customSection = Buffer.from([0, 16, 14, ...Buffer.from("numchain-build"), 2]);

function secondBuild(folder) {
  const linked = join(folder, "linked"), site = join(folder, "site2");
  cpSync(LINKED, linked, { recursive: true });
  appendFileSync(join(linked, "numchain.js"), "\n// the second build\n");
  appendFileSync(join(linked, "numchain.wasm"), customSection);
  appendFileSync(join(linked, "numchain.data"), Buffer.from([0]));
  execFileSync("cmake", [`-DOUT=${linked}`, `-DPAGE=${ROOT}app/web/site`, `-DSITE=${site}`,
                         "-P", `${ROOT}cmake/WebSite.cmake`]);
  return site;
}

// Dates the files that dated(name) picks as last changed days ago.
function backdate(site, dated, days) {
  const when = new Date(Date.now() - days * DAY);
  for (const name of readdirSync(site, { recursive: true }))
    if (dated(name)) utimesSync(join(site, name), when, when);
}

const buildOf = (site) => /data-build="([0-9a-f]+)"/.exec(readFileSync(join(site, "index.html"), "utf8"))[1];
const cacheOf = (site) => /"(numchain-[0-9a-f]+)"/.exec(readFileSync(join(site, "sw.js"), "utf8"))[1];
const hashedNames = (site) => new Set(readdirSync(site).filter((n) => /\.[0-9a-f]{12}\./.test(n)));

// One visit in a new tab: the build it ran, the hashed files it loaded, whether it said
// "Updated".
async function visit(context, url) {
  const page = await openPage(context);
  const updated = page.waitForFunction(() => document.getElementById("notice").textContent === "Updated",
                                       null, { timeout: 3000 }).then(() => true, () => false);
  await start(page, url);
  const loaded = await page.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name));
  const result = {
    page,
    build: await page.evaluate(() => window.numchain.build),
    files: loaded.map((url) => url.split("/").pop()).filter((n) => /\.[0-9a-f]{12}\./.test(n)),
    updated: await updated,
  };
  assert.deepEqual(page.errors, []);
  return result;
}

// Waits until the new worker has filled its cache and taken charge.
async function cached(page, name) {
  const ready = (n) => navigator.serviceWorker.getRegistration().then(async (r) =>
    r && r.active && r.active.state === "activated" && !r.installing && !r.waiting && (await caches.has(n)));
  for (let i = 0; i < 200 && !(await page.evaluate(ready, name)); ++i)
    await page.waitForTimeout(100);
}

const cases = [
  { name: "every file dated 10 days back", dated: () => true },
  { name: "only the .wasm and .data dated 10 days back", dated: (n) => /\.(wasm|data)$/.test(n) },
];

describe("a deploy over an installed build", () => {
  for (const c of cases)
    test(c.name, async () => {
      const folder = mkdtempSync(join(tmpdir(), "numchain-deploy-"));
      const first = join(folder, "site1");
      cpSync(SITE, first, { recursive: true });
      const second = secondBuild(folder);
      // The first build went out earlier: a server answers 304 to a worker whose date is not
      // later than the one the browser has.
      backdate(first, () => true, 20);
      backdate(second, c.dated, 10);
      const builds = [first, second].map((site) => ({ build: buildOf(site), files: hashedNames(site) }));
      assert.notEqual(builds[0].build, builds[1].build);

      const server = await serve(first);
      const { browser, context } = await launchPhone();
      try {
        const installed = await visit(context, server.url);
        await installed.page.evaluate(() => navigator.serviceWorker.ready);
        await installed.page.close();

        server.setRoot(second);
        const visits = [];
        for (let i = 0; i < 4; ++i) {
          const v = await visit(context, server.url);
          // The worker of the new build fills its cache during the first visit.
          if (i === 0)
            await cached(v.page, cacheOf(second));
          await v.page.close();
          visits.push(v);
        }
        console.log(`builds ${builds.map((b) => b.build)}, visits ran ${visits.map((v) => v.build)}`);
        visits.forEach((v, i) => {
          const ran = builds.find((b) => b.build === v.build);
          assert.ok(ran, `visit ${i + 1} ran build ${v.build}`);
          for (const file of v.files) assert.ok(ran.files.has(file), `visit ${i + 1} of ${v.build} loaded ${file}`);
          if (i > 0) assert.equal(v.build, builds[1].build, `visit ${i + 1} ran the first build`);
        });
        const said = visits.filter((v) => v.updated).length;
        assert.equal(said, 1, `"Updated" on ${said} visits`);
        assert.ok(visits.findIndex((v) => v.updated) === visits.findIndex((v) => v.build === builds[1].build));
      } finally {
        await browser.close();
        server.close();
        rmSync(folder, { recursive: true, force: true });
      }
    });
});

// Each way a start can fail, made by the network: the line shows with its button, and the
// button empties the page's caches and starts the game once the fault is gone.
const failures = [
  { name: "a missing .wasm", file: /\.wasm$/, answer: { status: 404 } },
  { name: "a missing .data", file: /\.data$/, answer: { status: 404 } },
  { name: "a missing game script", file: /numchain\.[0-9a-f]+\.js$/, answer: { status: 404 } },
  { name: "a game script that throws", file: /numchain\.[0-9a-f]+\.js$/,
    answer: { status: 200, contentType: "text/javascript", body: "throw new Error('broken build')" } },
];

describe("a start that fails", () => {
  for (const f of failures)
    test(`${f.name} shows the failure line; its button clears the caches and reloads`, async () => {
      const server = await serve(SITE);
      const { browser, context } = await launchPhone();
      try {
        // No worker: its cache would answer before the network fault.
        await context.route(/sw\.js$/, (route) => route.fulfill({ status: 404 }));
        await context.route(f.file, (route) => route.fulfill(f.answer));
        const page = await openPage(context);
        await page.goto(server.url);
        const line = page.locator("#failure");
        await line.waitFor({ state: "visible", timeout: 20000 });
        await page.evaluate(() => caches.open("numchain-stale"));

        await context.unroute(f.file);
        await Promise.all([page.waitForEvent("load"), page.locator("#failure-button").click()]);
        await firstFrame(page);
        assert.deepEqual(await page.evaluate(() => caches.keys()), []);
        assert.equal(await line.isVisible(), false, await line.textContent() + page.errors.join("\n"));
      } finally {
        await browser.close();
        server.close();
      }
    });
});
