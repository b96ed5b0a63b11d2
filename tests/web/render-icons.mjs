// Renders the page's icons from the game itself: the first tutorial board, drawn by the browser
// build on a phone, cropped to a square and scaled. Run by scripts/web.sh --icons after a
// build; the results are committed in app/web/site/icons.
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { PHONE, ask, launchPhone, openPage, serve, settledBoard, start, tapButton, waitForState } from "./phone.mjs";

const ROOT = fileURLToPath(new URL("../../", import.meta.url));
const server = await serve(ROOT + "build-web/site");
const { browser, context } = await launchPhone();
try {
  const page = await openPage(context);
  await start(page, server.url + "?seed=1");
  await tapButton(page, "Tutorial");
  await waitForState(page, settledBoard, "the first board");
  const [a, b] = await Promise.all([[0, 0], [2, 2]].map(async (cell) => (await ask(page, { cmd: "cell_point", cell })).point));
  const side = (b[0] - a[0]) * 1.6; // the three columns and a margin
  const clip = { x: (a[0] + b[0] - side) / 2, y: (a[1] + b[1] - side) / 2, width: side, height: side };
  const shot = ROOT + "build-web/icon-source.png";
  await page.screenshot({ path: shot, clip });
  for (const size of [192, 512])
    execFileSync("convert", [shot, "-resize", `${size}x${size}`, `${ROOT}app/web/site/icons/icon-${size}.png`]);
  console.log(`icons from a ${Math.round(side * PHONE.scale)} px square`);
} finally {
  await browser.close();
  server.close();
}
