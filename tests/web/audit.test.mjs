// The page as web.sh serves it (scripts/web_server.py): the cache headers of each kind of file,
// and a Lighthouse audit (mobile) of accessibility, best practices and SEO in the system's
// Chromium.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { readdirSync } from "node:fs";
import { once } from "node:events";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import { CHROMIUM_FLAGS } from "./phone.mjs";
import { ROOT, SITE } from "./play.mjs";

// Starts web.sh's server on a free port; resolves to its address and a way to stop it.
async function webServer() {
  const server = spawn("python3", [`${ROOT}scripts/web_server.py`, "--port", "0", SITE],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const [line] = await once(server.stdout, "data");
  const url = /http:\/\/\S+/.exec(String(line))[0];
  return { url, close: () => server.kill() };
}

describe("the page as web.sh serves it", () => {
  let server;
  before(async () => (server = await webServer()));
  after(() => server?.close());

  test("keeps per-build names for a year and asks again for the rest", async () => {
    const hashed = readdirSync(SITE).filter((name) => /\.[0-9a-f]{12}\.[a-z]+$/.test(name));
    assert.equal(hashed.length, 4, hashed.join(", "));
    const cases = [
      ...hashed.map((name) => [name, "public, max-age=31536000, immutable"]),
      ["", "no-cache"], ["index.html", "no-cache"], ["sw.js", "no-cache"],
      ["manifest.webmanifest", "no-cache"], ["icons/icon-512.png", "no-cache"],
    ];
    for (const [name, expected] of cases) {
      const response = await fetch(server.url + name);
      assert.equal(response.status, 200, name);
      assert.equal(response.headers.get("cache-control"), expected, name);
    }
    assert.equal((await fetch(server.url + hashed.find((n) => n.endsWith(".wasm")))).headers.get("content-type"),
                 "application/wasm");
  });

  test("installs with its own id, separate any and maskable icons, a touch icon and screenshots", async () => {
    const manifest = await (await fetch(server.url + "manifest.webmanifest")).json();
    assert.ok(manifest.id);
    const size = async (path) => {
      const png = Buffer.from(await (await fetch(server.url + path)).arrayBuffer());
      return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    };
    const purposes = manifest.icons.map((icon) => icon.purpose);
    assert.ok(purposes.includes("any") && purposes.includes("maskable"), purposes.join(", "));
    assert.ok(purposes.every((p) => p === "any" || p === "maskable"), "one purpose an icon");
    assert.equal(manifest.screenshots.length, 2);
    assert.deepEqual(manifest.screenshots.map((s) => s.form_factor).sort(), ["narrow", "wide"]);
    for (const image of [...manifest.icons, ...manifest.screenshots])
      assert.equal(await size(image.src), image.sizes, image.src);
    const page = await (await fetch(server.url)).text();
    const touch = /<link rel="apple-touch-icon" href="([^"]+)">/.exec(page)[1];
    assert.equal(await size(touch), "180x180");
  });

  test("passes the audit: accessibility 95, best practices 100, SEO 95", async () => {
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.CHROMIUM || "/usr/bin/chromium",
      chromeFlags: ["--headless=new", "--no-sandbox", ...CHROMIUM_FLAGS],
    });
    try {
      const result = await lighthouse(server.url, {
        port: chrome.port, output: "json", logLevel: "error",
        onlyCategories: ["accessibility", "best-practices", "seo"],
      });
      const { categories, audits } = result.lhr;
      const scores = Object.fromEntries(Object.values(categories).map((c) => [c.id, Math.round(c.score * 100)]));
      console.log(`Lighthouse: accessibility ${scores.accessibility}, best practices ${scores["best-practices"]}, SEO ${scores.seo}`);
      const failing = Object.values(categories).flatMap((c) => c.auditRefs)
        .map((ref) => audits[ref.id]).filter((a) => a.score !== null && a.score < 1)
        .map((a) => `${a.id}: ${a.title}`);
      assert.ok(scores.accessibility >= 95 && scores["best-practices"] === 100 && scores.seo >= 95,
                `${JSON.stringify(scores)}; failing: ${failing.join("; ")}`);
    } finally {
      await chrome.kill();
    }
  });
});
