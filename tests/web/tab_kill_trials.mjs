// The page's fault trials, as the desktop's kill trials are for its program: the bot plays on the
// kept game (data-dir=kept) and each trial ends its tab at a random moment, by crashing its
// renderer (Page.crash) or closing it; then the store is read from another tab of the same
// browser profile (stored_coins.py, the desktop trials' reader). Every balance the game had saved
// more than a second before the end must be there, or a later one: the stored balance is one the
// game saved at or after the last save older than a second. The next trial's page must open the
// store cleanly (no notice about storage). Workers in browser contexts of their own run side by
// side. Prints "tab kills: N trials, L lost".
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {pause} from './lib/game_page.mjs';
import {copyKeptFiles} from './lib/stored_files.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const BOUND_MS = 1000;
const START_SECONDS = 90;
const LONGEST_PLAY_SECONDS = 6;
// A small canvas: the bot plays as well on it, and the software renderer draws it quicker.
const VIEWPORT = {width: 270, height: 480, deviceScaleFactor: 1, isMobile: true, hasTouch: true};

// A small seeded generator (mulberry32), so that a failing set of trials can be run again.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export async function killTrials({browser, origin, work, trials = 50, workers = 5, seed = 1}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'le-tab-kills-'));
  const results = [];
  try {
    const perWorker = Math.ceil(trials / workers);
    await Promise.all(Array.from({length: workers}, (_, w) =>
      worker({browser, origin, folder: path.join(folder, String(w)), rng: random(seed * 1000 + w), count: Math.min(perWorker, trials - w * perWorker), results, name: w})));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
  const lost = results.filter((r) => r.lost);
  const unclean = results.filter((r) => r.notes.length > 0);
  const saves = results.reduce((sum, r) => sum + r.saves, 0);
  fs.writeFileSync(path.join(work, 'tab-kills.txt'), results.map((r) => JSON.stringify(r)).join('\n') + '\n');
  for (const r of [...lost, ...unclean]) console.log(`tab kills: trial ${r.worker}.${r.trial}: ${JSON.stringify(r)}`);
  console.log(`tab kills: ${results.length} trials (${results.filter((r) => r.how === 'crash').length} renderer crashes, ${results.filter((r) => r.how === 'close').length} tabs closed, ${saves} saves seen, ${results.filter((r) => r.unannounced).length} kept a save the tab closed before announcing), ${lost.length} lost, ${unclean.length} unclean opens`);
  if (lost.length || unclean.length) throw new Error(`${lost.length} trials lost a save older than ${BOUND_MS} ms, ${unclean.length} opened the store uncleanly (tab-kills.txt)`);
}

async function worker({browser, origin, folder, rng, count, results, name}) {
  const context = await browser.createBrowserContext();
  let stored = null;  // what the store held after the last trial
  try {
    for (let trial = 0; trial < count; trial += 1) {
      const result = await oneTrial({context, origin, rng, stored, folder: `${folder}-${trial}`});
      stored = result.stored;
      results.push({worker: name, trial, ...result});
    }
  } finally {
    await context.close().catch(() => {});
  }
}

async function oneTrial({context, origin, rng, stored, folder}) {
  const page = await context.newPage();
  await page.setViewport(VIEWPORT);
  const cdp = await page.createCDPSession();
  const saves = [];
  cdp.on('Runtime.consoleAPICalled', (event) => {
    const text = event.args.map((arg) => arg.value).join(' ');
    const saved = /coins: (\d+) saved/.exec(text);
    if (saved) saves.push({at: event.timestamp, coins: Number(saved[1])});
  });
  await cdp.send('Runtime.enable');
  const seed = Math.floor(rng() * 1e6);
  await page.goto(`${origin}/index.html?autoplay=1&data-dir=kept&runs=1000&seed=${seed}&ads=instant&fixed-step=1&log-level=debug`);
  const started = Date.now();
  while (!(await page.evaluate(() => window.levelEater?.reached.run))) {
    if (Date.now() - started > START_SECONDS * 1000) throw new Error(`the bot's page did not start a run within ${START_SECONDS} s`);
    await pause(0.1);
  }
  await pause(0.3 + rng() * LONGEST_PLAY_SECONDS);
  const notes = await page.evaluate(() => window.levelEater.notes);
  const how = rng() < 0.5 ? 'crash' : 'close';
  const endedAt = Date.now();
  if (how === 'crash') {
    cdp.send('Page.crash').catch(() => {});  // answers nothing: the renderer is gone
    await pause(0.2);
  }
  await page.close().catch(() => {});

  const reader = await context.newPage();
  await reader.goto(`${origin}/manifest.webmanifest`);
  fs.rmSync(folder, {recursive: true, force: true});
  const copied = await copyKeptFiles(reader, folder);
  await reader.close();
  const printed = copied.length ? execFileSync('python3', [path.join(HERE, 'stored_coins.py'), folder], {encoding: 'utf8'}).trim() : 'none';
  fs.rmSync(folder, {recursive: true, force: true});
  const now = printed === 'none' ? null : Number(printed);

  // The last save older than the bound must be kept, or one after it. Before any save, the store
  // holds what it held, or, on a first visit, nothing or the fresh game's empty balance (the record
  // a first start writes, which no coin event announces).
  const due = saves.map((save) => save.at <= endedAt - BOUND_MS).lastIndexOf(true);
  // A balance no log line announced is a save made after the last line the closing tab got out:
  // newer than every one seen, so not lost. A balance seen only before the due save is.
  const before = stored === null ? [null, 0] : [stored];
  const allowed = due < 0 ? [...before, ...saves.map((save) => save.coins)] : saves.slice(due).map((save) => save.coins);
  const known = [...before, ...saves.map((save) => save.coins)];
  const lost = !allowed.includes(now) && known.includes(now);
  return {how, seed, playedMs: endedAt - started, saves: saves.length, stored: now, unannounced: !known.includes(now), lost, due: due < 0 ? null : saves[due], notes};
}
