// The phone's own services in the page, played with a finger: a run until the creature is hit
// (the hit's vibration reaches navigator.vibrate), the page sent to the background (the run waits
// under the pause popup, no frame runs, the store is written), back in front with vibration
// switched off in that popup (no vibration from then on), the creature's death, the result and
// the share card: its name typed on the phone's keyboard, the picture handed to the system's share
// sheet (navigator.share, with the game's subject and text) and the 20 coins paid, then, with no
// sheet that shares files, downloaded with a notice on the page.
import {CANVAS_UNITS, GamePage, pause} from './lib/game_page.mjs';
import {meanDifference} from './lib/image_difference.mjs';
import {BUTTONS} from './lib/screen_points.mjs';
import {keptFiles} from './lib/stored_files.mjs';

const QUERY = '?seed=11&ads=instant&log-level=debug';
const NO_THANKS_DELAY = 2.5;
const POPUP_SECONDS = 5;
const RUN_LIMIT_SECONDS = 300;
const HIDDEN_SECONDS = 2;
const SHARE_SECONDS = 15;
// The shared picture against the screen, both scaled down (channels 0 to 255).
const SAME_PICTURE_DIFFERENCE = 20;
const TYPED_NAME = 'Zoe Quill';
const SUBJECT = 'This is my score';
const TEXT = 'share your score with your friends';
// In canvas units (1080 × 1920 from the centre, y up), from the layouts that place them.
const POINTS = {
  pause: {x: -439, y: 851},           // gameplay_hud_layout.cpp kPauseLayout, top left
  vibrationRow: {x: 0, y: -255},      // setting_popup_layout.cpp: the third row of the panel
  settingsClose: {x: 430, y: 410},    // setting_popup_layout.cpp kCloseLayout, the panel's corner
  resultShare: {x: 360, y: 500},      // result_popup_layout.cpp kShareLayout in the panel at 0,60
  nameField: {x: 0, y: -85},          // share_popup_scene.cpp kNameField
  shareButton: {x: 0, y: -435},       // share_popup_scene.cpp kShareButton
};

// Stands in for the phone's services in the page before its own script runs: what the game asks
// of them is kept in window.__phone.
function phoneStandIns() {
  const phone = (window.__phone = {vibrations: [], shares: [], downloads: []});
  Object.defineProperty(navigator, 'vibrate', {
    configurable: true, writable: true,
    value: (pattern) => {
      phone.vibrations.push({ms: performance.now(), value: pattern});
      return true;
    },
  });
  Object.defineProperty(navigator, 'canShare', {
    configurable: true, writable: true,
    value: (data) => Boolean(data && data.files && data.files.every((file) => file.type === 'image/png')),
  });
  Object.defineProperty(navigator, 'share', {
    configurable: true, writable: true,
    value: async (data) => {
      const file = data.files[0];
      phone.shares.push({name: file.name, type: file.type, size: file.size, title: data.title, text: data.text});
      phone.sharedFile = file;
    },
  });
  const click = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (this.download) {
      const link = this;
      const entry = {name: link.download, size: null};
      phone.downloads.push(entry);
      fetch(link.href).then((response) => response.blob()).then((blob) => { entry.size = blob.size; entry.type = blob.type; });
      return;  // the test keeps no files of its own
    }
    return click.call(this);
  };
}

const phone = (game) => game.page.evaluate(() => window.__phone);
const vibrationsOn = (list) => list.filter((each) => each.value > 0);

export async function playPhoneServices({browser, origin, shots, work, steps}) {
  // A browser context of its own: its own store, and no lock shared with the flow's tab.
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, shots);
  await game.page.evaluateOnNewDocument(phoneStandIns);
  const seen = {};
  const step = (name, body) => steps.run(name, body, 'phone');
  try {
    await step('phone: a run until the creature is hit, which vibrates', async () => {
      await game.navigate(origin + '/index.html' + QUERY);
      await game.waitFor('the home screen', () => game.timesIn('home') >= 1, 150);
      await pause(1);
      await game.tap(BUTTONS.play, 'PLAY');
      await game.waitFor('the start options', () => game.popupsShown('ChooseStartPopup') >= 1, 30);
      await pause(NO_THANKS_DELAY);
      await game.tap(BUTTONS.startNoThanks, 'no thanks (start options)');
      await game.waitFor('the start options closing', () => game.count(/popup 'ChooseStartPopup' hidden/) >= 1, POPUP_SECONDS);
      await steer(game, RUN_LIMIT_SECONDS, async () => vibrationsOn((await phone(game)).vibrations).length > 0 || game.popupsShown('LosePopup') > 0);
      const {vibrations} = await phone(game);
      if (vibrationsOn(vibrations).length === 0) throw game.failure('the creature was hit, but navigator.vibrate heard nothing');
      console.log(`web-test: vibrations asked for: ${vibrations.map((each) => each.value).join(', ')} ms`);
      if (!vibrationsOn(vibrations).every((each) => each.value === 250)) throw new Error(`vibrations of other lengths than the game's: ${JSON.stringify(vibrations)}`);
      await game.shot('phone-hit');
    });
    await step('phone: hidden, the run waits under the pause popup and the store is written', async () => {
      if (game.popupsShown('LosePopup') > 0) throw new Error('the first hit was the last: the creature died at once');
      // A new tab comes to the front as it opens.
      const hiddenAt = await game.page.evaluate(() => performance.now());
      const other = await context.newPage();
      seen.framesBefore = (await game.frameTimes()).Gameplay?.length || 0;
      await other.goto(origin + '/manifest.webmanifest');
      await other.bringToFront();
      await game.waitFor('the pause popup', () => game.popupsShown('SettingPopup') >= 1, POPUP_SECONDS);
      const visibility = await game.page.evaluate(() => document.visibilityState);
      await pause(HIDDEN_SECONDS);
      const framesHidden = (await game.frameTimes()).Gameplay?.length || 0;
      const stored = await game.page.evaluate((since) => window.levelEater.events.filter((e) => e.kind === 'stored' && e.ms >= since).length, hiddenAt);
      const kept = await keptFiles(other);
      console.log(`web-test: hidden (${visibility}): ${framesHidden - seen.framesBefore} animation frames, ${stored} writes, ${kept.length} files kept`);
      if (visibility !== 'hidden') throw new Error(`the page behind another tab is ${visibility}`);
      if (framesHidden - seen.framesBefore > 2) throw new Error(`the game ran ${framesHidden - seen.framesBefore} frames while hidden`);
      if (stored === 0 || kept.length === 0) {
        const events = await game.page.evaluate(() => window.levelEater.events.slice(-8));
        throw new Error(`nothing was written to the store when the page was hidden at ${hiddenAt}: ${JSON.stringify(events)}`);
      }
      await other.close();
      await game.page.bringToFront();
      await pause(1);
      if (game.count(/popup 'SettingPopup' hidden/) > 0) throw new Error('the pause popup closed by itself');
      await game.shot('phone-back-paused');
    });
    await step('phone: vibration switched off in the pause popup, no vibration after', async () => {
      seen.vibrationsBefore = vibrationsOn((await phone(game)).vibrations).length;
      await game.tap(POINTS.vibrationRow, 'the vibration switch');
      await pause(0.5);
      await game.shot('phone-vibration-off');
      await game.tap(POINTS.settingsClose, 'close (pause popup)');
      await game.waitFor('the pause popup closing', () => game.count(/popup 'SettingPopup' hidden/) >= 1, POPUP_SECONDS);
      await steer(game, RUN_LIMIT_SECONDS, async () => game.popupsShown('LosePopup') > 0);
      const after = vibrationsOn((await phone(game)).vibrations).length - seen.vibrationsBefore;
      console.log(`web-test: ${after} vibrations after switching vibration off (${game.count(/vibrate for/)} requests in the log)`);
      if (after !== 0) throw new Error(`${after} vibrations with vibration switched off`);
    });
    await step('phone: the share card\'s name typed on the phone\'s keyboard', async () => {
      await pause(NO_THANKS_DELAY);
      await game.tap(BUTTONS.loseNoThanks, 'no thanks (lose)');
      await game.waitFor('the result', () => game.popupsShown('ResultPopup') >= 1, 15);
      await pause(1.5);
      await game.tap(POINTS.resultShare, 'share (result)');
      await game.waitFor('the share card', () => game.popupsShown('SharePopup') >= 1, POPUP_SECONDS);
      await pause(1);
      await game.tap(POINTS.nameField, 'the name field');
      await until(game, 'the page\'s text field focused', async () => (await game.page.evaluate(() => document.activeElement && document.activeElement.id)) === 'text-entry', POPUP_SECONDS);
      await game.page.keyboard.type(TYPED_NAME, {delay: 40});
      await pause(0.5);
      await game.shot('phone-name-typed');
      await game.page.keyboard.press('Enter');
      await pause(1.5);
      const focused = await game.page.evaluate(() => document.activeElement && document.activeElement.id);
      if (focused === 'text-entry') throw new Error('the page\'s text field kept the focus after the name was entered');
      const files = await keptFiles(game.page);
      const named = files.some((file) => Buffer.from(file.base64, 'base64').includes(TYPED_NAME));
      if (!named) throw game.failure(`the kept settings hold no name "${TYPED_NAME}"`);
    });
    await step('phone: the picture goes to the share sheet and pays 20 coins', async () => {
      const before = lastSavedCoins(game);
      await game.tap(POINTS.shareButton, 'SHARE');
      await until(game, 'the share sheet', async () => (await phone(game)).shares.length >= 1, SHARE_SECONDS);
      const [share] = (await phone(game)).shares;
      console.log(`web-test: shared ${JSON.stringify(share)}`);
      if (share.name !== 'sharedImage.png' || share.type !== 'image/png' || !(share.size > 1000)) throw new Error(`the shared file: ${JSON.stringify(share)}`);
      if (share.title !== SUBJECT || share.text !== TEXT) throw new Error(`shared with "${share.title}" / "${share.text}"`);
      await checkSharedPicture(game, browser);
      await game.waitFor('the share reward', () => lastSavedCoins(game) === before + 20, 10);
      await game.shot('phone-shared');
    });
    await step('phone: without a sheet for files the picture is downloaded, with a notice', async () => {
      const before = lastSavedCoins(game);
      await game.page.evaluate(() => { navigator.canShare = undefined; });
      await game.tap(POINTS.shareButton, 'SHARE');
      await until(game, 'the download', async () => (await phone(game)).downloads.some((each) => each.size !== null), SHARE_SECONDS);
      const [download] = (await phone(game)).downloads;
      const notes = await game.page.evaluate(() => window.levelEater.notes);
      console.log(`web-test: downloaded ${JSON.stringify(download)}; the page said "${notes[notes.length - 1]}"`);
      await game.shot('phone-downloaded');
      if (download.name !== 'sharedImage.png' || download.type !== 'image/png' || !(download.size > 1000)) throw new Error(`the download: ${JSON.stringify(download)}`);
      if (!notes.some((note) => /saved to your downloads/.test(note))) throw new Error(`no notice of the download: ${JSON.stringify(notes)}`);
      await pause(2);
      if ((await phone(game)).shares.length !== 1) throw new Error('the share sheet was asked without files it could share');
      if (lastSavedCoins(game) !== before) throw new Error('a second share in the run paid again');
    });
  } finally {
    game.writeLog(`${work}/phone-console.txt`);
    await context.close().catch(() => {});
  }
}

// The shared picture is the game's canvas as the screen shows it: as many pixels as the canvas
// has on the page, its rows top down. Compared, scaled down, with a screenshot of the share card
// taken now, which has its buttons back: close to it, and much closer than upside down.
async function checkSharedPicture(game, browser) {
  const picture = await game.page.evaluate(async () => {
    const file = window.__phone.sharedFile;
    const bitmap = await createImageBitmap(file);
    const bytes = new Uint8Array(await file.arrayBuffer());
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    const canvas = document.querySelector('#canvas');
    return {width: bitmap.width, height: bitmap.height, canvas: {width: canvas.width, height: canvas.height}, base64: btoa(binary)};
  });
  const rect = await game.gameRect();
  const screen = await game.page.screenshot({clip: rect});
  const png = Buffer.from(picture.base64, 'base64');
  const size = {width: 54, height: 96};
  const difference = await meanDifference(browser, screen, png, {size});
  const flipped = await meanDifference(browser, screen, png, {size, flipSecond: true});
  const {width, height} = picture.canvas;
  const aspect = CANVAS_UNITS.width / CANVAS_UNITS.height;
  const fits = Math.min(width, Math.round(height * aspect));
  console.log(`web-test: the shared picture is ${picture.width}x${picture.height} on a canvas of ${width}x${height}; ` +
              `it differs from the screen by ${difference.toFixed(1)}, upside down by ${flipped.toFixed(1)}`);
  if (picture.width !== fits || picture.height !== Math.round(fits / aspect)) {
    throw new Error(`the shared picture is ${picture.width}x${picture.height}, not the ${fits} pixels wide canvas of the game`);
  }
  if (!(difference < SAME_PICTURE_DIFFERENCE && difference * 2 < flipped)) {
    throw new Error(`the shared picture is not the screen: it differs by ${difference.toFixed(1)} (upside down ${flipped.toFixed(1)})`);
  }
}

// Polls `test()` until it holds; fails the step `what` after `seconds` with the console log.
async function until(game, what, test, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (game.fatal) throw game.failure(`${what}: the page stopped`);
    if (await test()) return;
    await pause(0.2);
  }
  throw game.failure(`${what}: not reached within ${seconds} s`);
}

// The balance the game saved last, as its log says ("coins: N saved").
function lastSavedCoins(game) {
  const saved = game.lines.filter((line) => line.navigation === game.navigation).map((line) => /coins: (\d+) saved/.exec(line.text)).filter(Boolean);
  return saved.length ? Number(saved[saved.length - 1][1]) : 0;
}

// Sweeps a held finger over the field until `done()`, declining each level-up on the way.
async function steer(game, limitSeconds, done) {
  const viewport = game.page.viewport();
  const centre = {x: viewport.width / 2, y: viewport.height / 2};
  const reach = {x: viewport.width * 0.4, y: viewport.height * 0.34};
  const started = Date.now();
  let levelUps = game.popupsShown('LevelUpPopup');
  await game.touchDown(centre);
  while (Date.now() - started < limitSeconds * 1000) {
    if (game.fatal) throw game.failure('the run: the page stopped');
    if (await done()) return game.touchUp();
    if (game.popupsShown('LevelUpPopup') > levelUps) {
      levelUps = game.popupsShown('LevelUpPopup');
      await game.touchUp();
      await pause(NO_THANKS_DELAY);
      await game.tap(BUTTONS.levelUpNoThanks, 'no thanks (level-up)');
      await game.waitFor('the level-up closing', () => game.count(/popup 'LevelUpPopup' hidden/) >= levelUps, POPUP_SECONDS);
      await game.touchDown(centre);
      continue;
    }
    const t = (Date.now() - started) / 1000;
    await game.touchMove({x: centre.x + reach.x * Math.sin(t * 1.3), y: centre.y + reach.y * Math.sin(t * 0.45)});
    await pause(0.03);
  }
  await game.touchUp();
  throw game.failure(`not reached within ${limitSeconds} s of play`);
}
