// The browser build's download and start-up: the size of each file the page loads (raw and
// gzip -9) and the time from navigation to the first drawn frame in headless Chromium, as a
// phone, over fresh visits (nothing cached) and second visits (the offline cache serves). Then
// a slow phone: the page's CPU throttled four times (the DevTools protocol's CPU throttling),
// a fresh visit's first frame and the frame rate of merges with their fall, from the
// animation frames' times, beside the same merges at full speed.
// usage: node measure.mjs [VISITS]   (scripts/web.sh --measure builds first; NUMCHAIN_SITE=DIR
// measures the site in DIR instead of build-web/site)
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { launchPhone, openPage, serve, start } from "./phone.mjs";
import { mergeFrames, playTutorial } from "./play.mjs";

const ROOT = fileURLToPath(new URL("../../", import.meta.url));
const SITE = process.env.NUMCHAIN_SITE || ROOT + "build-web/site";
const visits = Number(process.argv[2] || 7);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

let raw = 0, packed = 0;
// The game's files carry a hash of their content in their names (numchain.1a2b3c4d5e6f.wasm).
const built = readdirSync(SITE);
const named = (stem, extension) => built.find((name) => name.startsWith(stem) && name.endsWith(extension));
for (const name of [named("numchain.", ".wasm"), named("numchain.", ".js"), named("numchain.", ".data"),
                    "index.html", named("page.", ".js"), "sw.js"]) {
  const bytes = readFileSync(join(SITE, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${name.padEnd(26)} ${(bytes.length / 1024).toFixed(0).padStart(5)} KiB raw ${(gz / 1024).toFixed(0).padStart(5)} KiB gzip`);
}
console.log(`${"all".padEnd(26)} ${(raw / 1024).toFixed(0).padStart(5)} KiB raw ${(packed / 1024).toFixed(0).padStart(5)} KiB gzip`);

const server = await serve(SITE);
const first = [], second = [];
try {
  for (let i = 0; i < visits; ++i) {
    const { browser, context } = await launchPhone();
    const page = await openPage(context);
    first.push(await start(page, server.url));
    await page.evaluate(() => navigator.serviceWorker.ready);
    second.push(await start(page, server.url));
    await browser.close();
  }
} finally {
  server.close();
}
const list = (xs) => xs.map((x) => x.toFixed(0)).join(", ");
console.log(`first frame, fresh visit: median ${median(first).toFixed(0)} ms (${list(first)})`);
console.log(`first frame, second visit: median ${median(second).toFixed(0)} ms (${list(second)})`);

// The slow phone, in one fresh profile per visit.
const RATE = 4, MERGES = 1;
const slowFirst = [], full = [], slow = [];
const slowServer = await serve(SITE);
try {
  for (let i = 0; i < visits; ++i) {
    const { browser, context } = await launchPhone();
    const page = await openPage(context);
    const cdp = await context.newCDPSession(page);
    const throttle = (rate) => cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await throttle(RATE);
    slowFirst.push(await start(page, slowServer.url + `?seed=${20 + i}`));
    await throttle(1);
    await playTutorial(page);
    for (let m = 0; m < MERGES; ++m) {
      full.push((await mergeFrames(page)).fps);
      await throttle(RATE);
      slow.push((await mergeFrames(page)).fps);
      await throttle(1);
    }
    await browser.close();
  }
} finally {
  slowServer.close();
}
const fps = (xs) => xs.map((x) => x.toFixed(0)).join(", ");
console.log(`CPU throttled ${RATE}x: first frame, fresh visit: median ${median(slowFirst).toFixed(0)} ms (${list(slowFirst)})`);
console.log(`a merge and its fall, median frame rate: throttled ${RATE}x ${median(slow).toFixed(1)} fps (${fps(slow)}), ` +
            `full speed ${median(full).toFixed(1)} fps (${fps(full)})`);
