// The page when the browser refuses its store: IndexedDB stood in for by one that refuses to open
// (private mode, storage blocked), so the game starts in memory and says so once; then the
// browser takes it again, and within the retry time the game's folder is written through and the
// page says so. Then a write is refused (a setting switched while every write aborts): the page
// says so and saves it once writes go through again. Then the store is cleared behind the page's back (as the browser evicts a site's
// data), and the next visit starts afresh with a notice instead of failing.
import {GamePage, pause} from './lib/game_page.mjs';
import {keptFiles} from './lib/stored_files.mjs';

const RETRY_SECONDS = 12;  // the page retries every 5 s

// IndexedDB refuses to open while window.__refuseStorage is set (until the tab's session says not),
// and aborts every write while window.__refuseWrites is (as a full disk does).
function refusingStore() {
  window.__refuseStorage = sessionStorage.getItem('le-refuse') !== 'no';
  window.__refuseWrites = false;
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...args) {
    if (window.__refuseStorage) throw new DOMException('The user denied permission to access the database.', 'UnknownError');
    return open.apply(this, args);
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    if (window.__refuseWrites) this.transaction.abort();
    return request;
  };
}

// In canvas units (1080 × 1920 from the centre, y up): menu_scene.cpp's settings button, and the
// settings popup's vibration row and close button (setting_popup_layout.cpp).
const SETTINGS = {x: -150, y: -545};
const VIBRATION_ROW = {x: 0, y: -255};
const SETTINGS_CLOSE = {x: 430, y: 410};

const prefs = async (page) => (await keptFiles(page)).find((file) => /prefs\.sqlite3$/.test(file.path))?.base64;

// Waits for a note matching `pattern` among those the page shows after the first `since`.
async function waitForNote(game, pattern, seconds, since) {
  const deadline = Date.now() + seconds * 1000;
  let notes = [];
  while (Date.now() < deadline) {
    notes = (await game.page.evaluate(() => window.levelEater.notes)).slice(since);
    if (notes.some((note) => pattern.test(note))) return;
    await pause(0.3);
  }
  throw game.failure(`no note ${pattern} within ${seconds} s: ${JSON.stringify(notes)}`);
}

export async function playStorageLimits({browser, origin, shots, work, steps}) {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, shots);
  await game.page.evaluateOnNewDocument(refusingStore);
  const notes = () => game.page.evaluate(() => window.levelEater.notes);
  const step = (name, body) => steps.run(name, body, 'storage');
  try {
    await step('storage refused: the game plays in memory and says so once', async () => {
      await game.navigate(origin + '/index.html?log-level=debug');
      await game.waitFor('the home screen', () => game.timesIn('home') >= 1, 150);
      await pause(1);
      const said = await notes();
      await game.shot('storage-refused');
      console.log(`web-test: the page said ${JSON.stringify(said)}`);
      if (said.length !== 1 || !/does not let the game keep your progress/.test(said[0])) throw new Error(`the page's notes: ${JSON.stringify(said)}`);
      if ((await keptFiles(game.page)).length !== 0) throw new Error('files kept in a store that refused');
    });
    await step('storage back: the game\'s folder is written through, and the page says so', async () => {
      await game.page.evaluate(() => {
        window.__refuseStorage = false;
        sessionStorage.setItem('le-refuse', 'no');
      });
      const deadline = Date.now() + RETRY_SECONDS * 1000;
      let said = [];
      while (Date.now() < deadline && !said.some((note) => /saved in this browser again/.test(note))) {
        await pause(0.5);
        said = await notes();
      }
      await game.shot('storage-back');
      const kept = await keptFiles(game.page);
      console.log(`web-test: after the store came back: ${kept.length} files kept, the page said ${JSON.stringify(said.slice(1))}`);
      if (!said.some((note) => /saved in this browser again/.test(note))) throw new Error(`no word that the progress is saved again: ${JSON.stringify(said)}`);
      if (!kept.some((file) => /prefs\.sqlite3/.test(file.path))) throw new Error(`the settings were not written through: ${kept.map((f) => f.path)}`);
    });
    await step('a write refused: the page says so, retries, and saves once the browser lets it', async () => {
      const before = await prefs(game.page);
      const since = (await game.page.evaluate(() => window.levelEater.notes)).length;
      await game.page.evaluate(() => { window.__refuseWrites = true; });
      await game.tap(SETTINGS, 'settings (home)');
      await game.waitFor('the settings', () => game.popupsShown('SettingPopup') >= 1, 5);
      await pause(0.8);
      await game.tap(VIBRATION_ROW, 'the vibration switch');
      await pause(0.5);
      await game.tap(SETTINGS_CLOSE, 'close (settings)');
      await waitForNote(game, /cannot be saved in this browser just now/, 5, since);
      await game.shot('storage-write-refused');
      if ((await prefs(game.page)) !== before) throw new Error('the refused write changed the kept settings');
      await game.page.evaluate(() => { window.__refuseWrites = false; });
      await waitForNote(game, /saved in this browser again/, RETRY_SECONDS, since);
      if ((await prefs(game.page)) === before) throw new Error('the switched setting did not reach the store once it took writes again');
    });
    await step('store evicted between visits: a fresh start with a notice', async () => {
      // The page lets go of a database being deleted, as of one the browser evicts.
      await game.page.evaluate(() => new Promise((resolve, reject) => {
        const request = indexedDB.deleteDatabase('/home/web_user/.local/share/level-eater');
        request.onsuccess = resolve;
        request.onerror = () => reject(request.error);
        request.onblocked = () => reject(new Error('the page holds on to its database'));
      }));
      await game.reload();
      await game.waitFor('the home screen after the store went', () => game.timesIn('home') >= 1, 150);
      await pause(1);
      const said = await notes();
      await game.shot('storage-evicted');
      console.log(`web-test: after the store went: ${JSON.stringify(said)}`);
      if (!said.some((note) => /gone from this browser/.test(note))) throw new Error(`no notice of the lost progress: ${JSON.stringify(said)}`);
    });
  } finally {
    game.writeLog(`${work}/storage-console.txt`);
    await context.close().catch(() => {});
  }
}
