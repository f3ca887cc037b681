// The bot's three runs on seed 7 in the page, on the fixed step, against the desktop's headless
// runs of the same seed: the reports must agree field for field (compare_reports.py), but for the
// longest frames, which are wall-clock time.
import fs from 'node:fs';
import path from 'node:path';
import {spawnSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {HEADLESS_SIZED_PHONE} from './lib/chromium.mjs';
import {GamePage} from './lib/game_page.mjs';
import {desktopReport} from './lib/desktop.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
export const RUNS = 3;
export const SEED = 7;
export const AUTOPLAY_QUERY = `?autoplay=1&runs=${RUNS}&seed=${SEED}&fixed-step=1&report=1`;

// The bot's runs in a new tab: {reports (their JSON lines), seconds (wall clock), frameCount (what
// the page counted of its engine frames, from its last "frames" event: {frames, over16ms,
// longestMs}; null when it tells none)}.
export async function playAutoplay({browser, origin, shots, work, limitSeconds, name = 'autoplay'}) {
  const game = await GamePage.open(browser, shots, HEADLESS_SIZED_PHONE);
  try {
    const startedAt = Date.now();
    await game.navigate(origin + '/index.html' + AUTOPLAY_QUERY);
    // The page says "ended" once the bot has played its runs and the program quit.
    await game.waitFor(`the bot's ${RUNS} runs`, () => game.timesIn('ended') >= 1, limitSeconds);
    const seconds = (Date.now() - startedAt) / 1000;
    await game.shot(`${name}-end`);
    const reports = (await game.askPage()).reportLines;
    const frameCount = await game.page.evaluate(() => {
      const told = (window.levelEater?.events || []).filter((event) => event.kind === 'frames').pop();
      return told ? JSON.parse(told.text) : null;
    });
    return {reports, seconds, frameCount};
  } finally {
    game.writeLog(path.join(work, `${name}-console.txt`));
    await game.page.close().catch(() => {});  // a browser that went away has closed it
  }
}

// The step: plays both and compares; throws with the differing fields.
export async function matchDesktop({browser, origin, shots, work, program}) {
  const desktopFile = path.join(work, 'desktop-report.jsonl');
  const pageFile = path.join(work, 'page-report.jsonl');
  desktopReport(program, {runs: RUNS, seed: SEED, file: desktopFile});
  const {reports, seconds} = await playAutoplay({browser, origin, shots, work, limitSeconds: 420});
  fs.writeFileSync(pageFile, reports.map((line) => line + '\n').join(''));
  console.log(`web-test: the page's bot played ${reports.length} runs in ${seconds.toFixed(1)} s`);
  const compared = spawnSync('python3', [path.join(HERE, 'compare_reports.py'), desktopFile, pageFile], {encoding: 'utf8'});
  for (const line of compared.stdout.trim().split('\n')) console.log(`web-test:   ${line}`);
  if (compared.status !== 0) throw new Error(`the page's runs differ from the desktop's (${desktopFile}, ${pageFile})${compared.stderr ? '\n' + compared.stderr : ''}`);
}
