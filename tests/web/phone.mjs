// Helpers of the browser tests: a static server for the built page, a phone in headless
// Chromium (the system's, never a downloaded one), real touches through the DevTools protocol,
// the page's driver requests, and the pixels of a screenshot.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";
import { inflateSync } from "node:zlib";
import { chromium } from "playwright-core";

export const PHONE = { width: 390, height: 844, scale: 3 };

const TYPES = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves the folder on a free loopback port until close() as many static hosts do: each file
// with its Last-Modified date and no Cache-Control, so the browser's HTTP cache takes a file
// that is days old for fresh for a while. setRoot(folder) deploys another folder.
export async function serve(root) {
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, "http://x").pathname));
    try {
      const file = join(root, path.endsWith("/") ? path + "index.html" : path);
      const modified = (await stat(file)).mtime;
      modified.setMilliseconds(0);
      const since = Date.parse(req.headers["if-modified-since"] || "");
      if (since >= modified.getTime()) {
        res.writeHead(304);
        return res.end();
      }
      const body = await readFile(file);
      res.writeHead(200, {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Last-Modified": modified.toUTCString(),
      });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((ready) => server.listen(0, "127.0.0.1", ready));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    setRoot: (folder) => (root = folder),
    close: () => server.close(),
  };
}

// WebGL 2 through SwiftShader: without a GPU, Chromium's default refuses WebGL.
export const CHROMIUM_FLAGS = [
  "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--no-first-run",
];

// extraFlags: more Chromium switches (--disable-webgl for a browser without WebGL).
export async function launchPhone(extraFlags = []) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: [...CHROMIUM_FLAGS, ...extraFlags],
  });
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.scale,
    hasTouch: true,
    isMobile: true,
  });
  // Every vibration the game asks for, every sound it starts and every animation-frame
  // callback that runs, counted per page load.
  await context.addInitScript(() => {
    window.frameCallbacks = 0;
    window.frameTimes = [];
    const requestFrame = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => requestFrame((time) => {
      ++window.frameCallbacks;
      if (window.frameTimes.length < 100000) window.frameTimes.push(time);
      callback(time);
    });
    window.vibrations = [];
    navigator.vibrate = (pattern) => {
      window.vibrations.push(pattern);
      return true;
    };
    window.soundsStarted = 0;
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      ++window.soundsStarted;
      return start.apply(this, args);
    };
  });
  return { browser, context };
}

// Serves the site to a new phone for run({ server, browser, context }); closes both after.
export async function withPhone(site, run, extraFlags = []) {
  const server = await serve(site);
  const { browser, context } = await launchPhone(extraFlags);
  try {
    return await run({ server, browser, context });
  } finally {
    await browser.close();
    server.close();
  }
}

// A page that records its console errors and uncaught exceptions.
export async function openPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on("console", (m) => m.type() === "error" && page.errors.push(m.text()));
  page.on("pageerror", (e) => page.errors.push(String(e)));
  page.touch = await context.newCDPSession(page);
  return page;
}

// Loads (or reloads) the page and waits for the game's first drawn frame; returns the time
// from the navigation to it in milliseconds.
export async function start(page, url) {
  if (url) await page.goto(url);
  else await page.reload();
  return firstFrame(page);
}

// Waits for the loaded page's first drawn frame; its time from the navigation in milliseconds.
export async function firstFrame(page) {
  await page.waitForFunction(() => performance.getEntriesByName("numchain-first-frame").length > 0,
                             null, { timeout: 20000 });
  return page.evaluate(() => performance.getEntriesByName("numchain-first-frame")[0].startTime);
}

// One driver request; the parsed reply.
export async function request(page, line) {
  return JSON.parse(await page.evaluate((l) => window.numchain.request(l), JSON.stringify(line)));
}

// One driver request whose reply must be ok.
export async function ask(page, line) {
  const reply = await request(page, line);
  if (!reply.ok) throw new Error(reply.error);
  return reply;
}

export const state = (page) => ask(page, { cmd: "state" });

// Polls the game's state until test(state) holds.
export async function waitForState(page, test, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; state: ${JSON.stringify(s)}`);
    await page.waitForTimeout(100);
  }
}

// A board is built, input is on and nothing moves: the next touch is a move.
export const settledBoard = (s) => s.settled;

async function touch(page, type, point) {
  await page.touch.send("Input.dispatchTouchEvent", {
    type, touchPoints: point ? [{ x: point[0], y: point[1], id: 1 }] : [],
  });
}

// A finger down on the first point, along the others, and up; each point held for a few
// frames so that the game sees every cell.
export async function drag(page, points) {
  await touch(page, "touchStart", points[0]);
  for (const p of points.slice(1)) {
    await page.waitForTimeout(80);
    await touch(page, "touchMove", p);
  }
  await page.waitForTimeout(80);
  await touch(page, "touchEnd");
}

export async function dragCells(page, cells) {
  const points = [];
  for (const cell of cells) points.push((await ask(page, { cmd: "cell_point", cell })).point);
  await drag(page, points);
}

// Taps the button of the open screen (the named one, when a name is given) once it shows (a
// text page's button shows after the page has come in).
export async function tapButton(page, screen, timeout = 20000, button = undefined) {
  const end = Date.now() + timeout;
  let reply;
  while (!(reply = await request(page, { cmd: "button_point", screen, button })).ok) {
    if (Date.now() > end) throw new Error(reply.error);
    await page.waitForTimeout(100);
  }
  await drag(page, [reply.point]);
}

// The page as the browser would show it, decoded: { width, height, pixel(x, y) -> [r, g, b] }
// with x and y in CSS pixels.
export async function screenshot(page, path) {
  return decodePng(await page.screenshot({ path }), PHONE.scale);
}

// Chromium writes 8-bit RGB or RGBA without interlacing.
function decodePng(png, scale) {
  const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
  const channels = { 2: 3, 6: 4 }[png[25]];
  if (png[24] !== 8 || !channels || png[28] !== 0) throw new Error("unexpected PNG format");
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at), type = png.toString("ascii", at + 4, at + 8);
    if (type === "IDAT") chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels, out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[y * stride + i - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? out[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      out[y * stride + i] = (row[i] + predictor) & 0xff;
    }
  }
  const device = (x, y) => {
    const at = y * stride + x * channels;
    return [out[at], out[at + 1], out[at + 2]];
  };
  return {
    width: width / scale, height: height / scale,
    pixel: (x, y) => device(Math.round(x * scale), Math.round(y * scale)),
    // A pixel of the screenshot itself, from its top left.
    device,
  };
}

// The game's save record as IndexedDB holds it (the data folder's copy), or null.
export function storedSave(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      // Closed at once: an open connection would block the game's own.
      if (!db.objectStoreNames.contains("FILE_DATA")) {
        db.close();
        return resolve(null);
      }
      const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/data/krelpp");
      get.onsuccess = () => {
        db.close();
        const entry = get.result;
        resolve(entry ? JSON.parse(atob(new TextDecoder().decode(entry.contents).trim())) : null);
      };
      get.onerror = () => reject(get.error);
    };
  }));
}

// What the page sees when the phone shows another app: the document turns hidden.
export function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}
