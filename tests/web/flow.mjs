// The whole flow on a phone, played with a finger: loading, home, PLAY, the start options (no
// thanks), a run steered by touch drags until the creature dies (each level-up declined), the lose
// popup (no thanks), the result (no thanks), the leaderboard (close), home again; then a reload of
// the page, after which the run's coins must still be there: kept by the browser (read from its
// IndexedDB) and shown on the home screen as before the reload.
import fs from 'node:fs';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {GamePage, pause} from './lib/game_page.mjs';
import {BUTTONS, COIN_PANEL} from './lib/screen_points.mjs';
import {copyKeptFiles} from './lib/stored_files.mjs';
import {meanDifference} from './lib/image_difference.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const QUERY = '?seed=5&ads=instant&log-level=debug';
const NO_THANKS_DELAY = 2.0;      // seconds of real time before a popup's no-thanks shows
const SETTLE_SECONDS = 1.0;       // the coin counter and the buttons' entrance settle
const RUN_LIMIT_SECONDS = 300;
const SAVE_COPY_SECONDS = 2.0;    // a save reaches IndexedDB within about a second
const POPUP_CLOSE_SECONDS = 5;    // a popup tapped away closes within this
// Mean channel difference of two pictures of the coin panel: at most this for the same balance
// drawn twice, at least that for two different ones.
const SAME_PICTURE = 1.5;
const OTHER_PICTURE = 3.0;
const LEADERBOARD = 'RankingPopup';

// Plays the flow in a new tab; each step is one of `steps`.
export async function playFlow({browser, origin, shots, work, steps}) {
  const game = await GamePage.open(browser, shots);
  const seen = {};
  const step = (name, seconds, body) => steps.run(name, () => body(seconds));
  try {
    await step('loading screen', 120, async (limit) => {
      await game.navigate(origin + '/index.html' + QUERY);
      await game.waitFor('the loading screen', () => game.timesIn('loading') >= 1, limit);
      await game.shot('loading');
    });
    await step('home screen', 90, async (limit) => {
      await game.waitFor('the home screen', () => game.timesIn('home') >= 1, limit);
      await pause(SETTLE_SECONDS);
      await game.shot('home');
      seen.firstCoins = await game.clip(COIN_PANEL);
    });
    await step('PLAY: the start options', 30, async (limit) => {
      await game.tap(BUTTONS.play, 'PLAY');
      await game.waitFor('the run', () => game.timesIn('run') >= 1, limit);
      await game.waitFor('the start options', () => game.popupsShown('ChooseStartPopup') >= 1, limit);
      await pause(NO_THANKS_DELAY + SETTLE_SECONDS);
      await game.shot('start-options');
      await game.tap(BUTTONS.startNoThanks, 'no thanks (start options)');
      await game.waitFor('the start options closing', () => popupsHidden(game, 'ChooseStartPopup') >= 1, POPUP_CLOSE_SECONDS);
    });
    await step('a run steered by touch until the creature dies', RUN_LIMIT_SECONDS, (limit) => playUntilDeath(game, limit));
    await step('lose popup: no thanks', 15, async (limit) => {
      await pause(NO_THANKS_DELAY + 0.5);
      await game.shot('lose');
      await game.tap(BUTTONS.loseNoThanks, 'no thanks (lose)');
      await game.waitFor('the result', () => game.popupsShown('ResultPopup') >= 1, limit);
    });
    await step('result: no thanks, the leaderboard', 15, async (limit) => {
      await pause(NO_THANKS_DELAY + 0.5);
      await game.shot('result');
      await game.tap(BUTTONS.resultNoThanks, 'no thanks (result)');
      await game.waitFor('the leaderboard', () => game.popupsShown(LEADERBOARD) >= 1, limit);
    });
    await step('leaderboard: close, home again', 30, async (limit) => {
      await pause(3);  // the player's climb, on real time
      await game.shot('leaderboard');
      await game.tap(BUTTONS.leaderboardClose, 'close (leaderboard)');
      await game.waitFor('home again', () => game.timesIn('home') >= 2, limit);
      await pause(SETTLE_SECONDS + SAVE_COPY_SECONDS);
      await game.shot('home-again');
      seen.coinsShown = await game.clip(COIN_PANEL);
      seen.stored = await storedCoins(game, path.join(work, 'kept-before-reload'));
      if (!(seen.stored > 0)) throw new Error(`the browser keeps no coins after the run (stored: ${seen.stored})`);
      const change = await meanDifference(browser, seen.firstCoins, seen.coinsShown);
      console.log(`web-test: ${seen.stored} coins kept; the coin panel changed by ${change.toFixed(2)} from the first home screen`);
      if (change < OTHER_PICTURE) throw new Error(`the home screen's coin panel looks as before the run (difference ${change.toFixed(2)})`);
    });
    await step('reload: the coins are still there', 120, async (limit) => {
      await game.reload();
      await game.waitFor('the home screen after the reload', () => game.timesIn('home') >= 1, limit);
      await pause(SETTLE_SECONDS);
      await game.shot('home-after-reload');
      const stored = await storedCoins(game, path.join(work, 'kept-after-reload'));
      const shownDifference = await meanDifference(browser, seen.coinsShown, await game.clip(COIN_PANEL));
      console.log(`web-test: after the reload ${stored} coins kept; the coin panel differs by ${shownDifference.toFixed(2)}`);
      if (stored !== seen.stored) throw new Error(`the browser kept ${seen.stored} coins before the reload and ${stored} after`);
      if (shownDifference > SAME_PICTURE) throw new Error(`the home screen shows another balance after the reload (difference ${shownDifference.toFixed(2)})`);
    });
  } finally {
    game.writeLog(path.join(work, 'flow-console.txt'));
    await game.page.close().catch(() => {});  // a browser that went away has closed it
  }
}

// Sweeps the finger over the whole field, held down, until the creature dies; every level-up
// choice on the way is declined.
async function playUntilDeath(game, limitSeconds) {
  const viewport = game.page.viewport();
  const centre = {x: viewport.width / 2, y: viewport.height / 2};
  const reach = {x: viewport.width * 0.4, y: viewport.height * 0.34};
  const fingerAt = (t) => ({x: centre.x + reach.x * Math.sin(t * 1.3), y: centre.y + reach.y * Math.sin(t * 0.45)});
  const started = Date.now();
  const deadline = started + limitSeconds * 1000;
  let levelUps = game.popupsShown('LevelUpPopup');
  let runShot = false;
  let levelUpShot = false;
  await game.touchDown(centre);
  while (Date.now() < deadline) {
    if (game.fatal) break;
    if (game.popupsShown('LosePopup') >= 1) {
      await game.touchUp();
      return;
    }
    if (game.popupsShown('LevelUpPopup') > levelUps) {
      levelUps = game.popupsShown('LevelUpPopup');
      await game.touchUp();
      await pause(NO_THANKS_DELAY + 0.5);
      if (!levelUpShot) {
        await game.shot('level-up');
        levelUpShot = true;
      }
      await game.tap(BUTTONS.levelUpNoThanks, 'no thanks (level-up)');
      await game.waitFor('the level-up closing', () => popupsHidden(game, 'LevelUpPopup') >= levelUps, POPUP_CLOSE_SECONDS);
      await game.touchDown(centre);
      continue;
    }
    // The creature moves by the finger's travel: sweeping the finger across the screen sweeps it
    // across the field, into the monsters crossing there.
    const t = (Date.now() - started) / 1000;
    await game.touchMove(fingerAt(t));
    if (t > 4 && !runShot) {
      await game.shot('run');
      runShot = true;
    }
    await pause(0.03);
  }
  if (game.fatal) throw game.failure('the run: the page stopped');
  throw game.failure(`the creature did not die within ${limitSeconds} s`);
}

function popupsHidden(game, name) {
  return game.count(new RegExp(`popup '${name}' hidden`));
}

// The coin balance in the settings file the browser keeps; null when it keeps none.
async function storedCoins(game, folder) {
  fs.rmSync(folder, {recursive: true, force: true});
  const copied = await copyKeptFiles(game.page, folder);
  if (copied.length === 0) return null;
  const printed = execFileSync('python3', [path.join(HERE, 'stored_coins.py'), folder], {encoding: 'utf8'}).trim();
  return printed === 'none' ? null : Number(printed);
}
