// Helpers of the browser tests that play the game: the tutorial played through with touches
// and a scoring move on a settled board.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { dragCells, settledBoard, state, tapButton, waitForState } from "./phone.mjs";

export const ROOT = fileURLToPath(new URL("../../", import.meta.url));
export const SITE = process.env.NUMCHAIN_SITE || ROOT + "build-web/site";
export const SHOTS = process.env.NUMCHAIN_SHOTS || ROOT + "build-web";

export const level = (name) => JSON.parse(readFileSync(`${ROOT}assets/${name}.json`, "utf8"));

// A chain the game accepts that scores: v neighbouring tiles (diagonals too) of value v >= 3
// (the merge steps score 0, 1, 2, ..., so 1s and 2s score nothing); none when the board has
// none.
export function findChain(board) {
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

// Plays every tutorial level as the hand shows it; returns the first state of normal play,
// settled unless told otherwise.
export async function playTutorial(page, { settled = true } = {}) {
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
  return waitForState(page, (t) => !t.tutorial && (!settled || settledBoard(t)), "normal play");
}

// A scoring move on the settled board; returns the state before it and the settled one after.
export async function makeMove(page) {
  const before = await waitForState(page, settledBoard, "a settled board");
  const chain = findChain(before.board);
  if (!chain) throw new Error(`no scoring move on ${JSON.stringify(before.board)}`);
  await dragCells(page, chain);
  const after = await waitForState(page, (s) => s.points > before.points && settledBoard(s), "the merge");
  return { before, after, chain };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// A scoring move, and the animation frames from the finger's release to the settled board:
// their count, the median frame rate and the rate of the slowest tenth of the frames.
export async function mergeFrames(page) {
  const before = await waitForState(page, settledBoard, "a settled board");
  const chain = findChain(before.board);
  if (!chain) throw new Error(`no scoring move on ${JSON.stringify(before.board)}`);
  await dragCells(page, chain);
  const from = await page.evaluate(() => window.frameTimes.length);
  await waitForState(page, (s) => s.points > before.points && settledBoard(s), "the merge");
  const times = (await page.evaluate(() => window.frameTimes)).slice(from);
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  const slowestTenth = [...gaps].sort((a, b) => b - a)[Math.floor(gaps.length / 10)];
  return { frames: gaps.length, fps: 1000 / median(gaps), slowest: 1000 / slowestTenth };
}
