// Renders the page's icons and the manifest's screenshots from the game itself, drawn by the
// browser build on a phone. The icons are the first tutorial board, cropped to a square: full
// bleed for "any" (192 and 512 px) and the 180 px touch icon, and for "maskable" (512 px)
// shrunk into the middle of the page's colour so that the whole board lies inside the safe
// zone (the circle of 80 % of the side that every mask keeps). The screenshots show normal play
// at 360 x 800 and 844 x 390. Run by scripts/web.sh --icons after a build; the results are
// committed in app/web/site/icons and app/web/site/screenshots.
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
import { PHONE, ask, launchPhone, openPage, serve, settledBoard, start, tapButton, waitForState } from "./phone.mjs";
import { ROOT, SITE, playTutorial } from "./play.mjs";

const SAFE_ZONE = 0.8;
const out = `${ROOT}app/web/site`;
const convert = (...args) => execFileSync("convert", args, { encoding: "utf8" });

const server = await serve(SITE);
const { browser, context } = await launchPhone();
try {
  const page = await openPage(context);
  await start(page, server.url + "?seed=1");
  await tapButton(page, "Tutorial");
  await waitForState(page, settledBoard, "the first board");
  const [a, b] = await Promise.all([[0, 0], [2, 2]].map(async (cell) => (await ask(page, { cmd: "cell_point", cell })).point));
  const pitch = (b[0] - a[0]) / 2;
  const side = pitch * 3.2; // the three columns and a margin
  const clip = { x: (a[0] + b[0] - side) / 2, y: (a[1] + b[1] - side) / 2, width: side, height: side };
  const shot = `${ROOT}build-web/icon-source.png`;
  await page.screenshot({ path: shot, clip });
  for (const size of [192, 512])
    convert(shot, "-resize", `${size}x${size}!`, `${out}/icons/icon-${size}.png`);
  convert(shot, "-resize", "180x180!", `${out}/icons/touch-icon-180.png`);
  // The board's corners on the safe circle's inside: its diagonal within 80 % of the side.
  const board = (pitch * 3) / side;
  const inner = Math.floor((512 * SAFE_ZONE) / Math.SQRT2 / board) - 4;
  const backdrop = convert(shot, "-format", "%[pixel:p{0,0}]", "info:");
  convert(shot, "-resize", `${inner}x${inner}!`, "-background", backdrop, "-gravity", "center",
          "-extent", "512x512", `${out}/icons/maskable-512.png`);
  console.log(`icons from a ${Math.round(side * PHONE.scale)} px square; the maskable board ${inner} px of 512`);

  await playTutorial(page);
  mkdirSync(`${out}/screenshots`, { recursive: true });
  for (const [name, width, height] of [["portrait", 360, 800], ["landscape", 844, 390]]) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(800);
    await waitForState(page, settledBoard, `the board at ${width} x ${height}`);
    await page.screenshot({ path: `${out}/screenshots/${name}.png`, scale: "css" });
  }
} finally {
  await browser.close();
  server.close();
}
