// The page as an installed app on a phone: its manifest and icons as the browser reads them, the
// service worker keeping the build (a reload with the network off opens the game and starts a
// run; a second build takes over whole and the page says so once), the page under a finger (no
// scrolling, zooming, selecting or menu; the first tap asks for the full screen), and the canvas
// inside the screen's safe area, upright and sideways. Served from a copy of the build on a server
// of its own (its own origin: its worker and storage are nobody else's), which it stops to take
// the network away and changes to put up a second build.
import fs from 'node:fs';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {PHONE} from './lib/chromium.mjs';
import {GamePage, pause} from './lib/game_page.mjs';
import {BUTTONS} from './lib/screen_points.mjs';
import {serveFolder} from './lib/static_server.mjs';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const QUERY = '?seed=5&ads=instant&log-level=debug';
const CACHE_PREFIX = 'level-eater-';
const SECOND_BUILD_MARK = '<!-- the second build -->';
// A phone's notch or camera hole on top and its gesture bar below, in CSS pixels; turned
// sideways, the hole is on the left.
const UPRIGHT_INSETS = {top: 32, bottom: 24, left: 0, right: 0};
const SIDEWAYS_INSETS = {top: 0, bottom: 16, left: 32, right: 0};
const SIDEWAYS_PHONE = {...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: true};
const MASKABLE_SAFE_DIAMETER = 0.8;
const HOME_SECONDS = 90;
const CACHE_SECONDS = 30;
// Chromium holds up its look for a new worker while the tab is busy with the game's frames (here
// about a minute, the frames drawn in software), so the second build takes over that much later.
const UPDATE_SECONDS = 150;
const SETTLE_SECONDS = 1.0;

// The steps, one chain: each needs the ones before it.
export async function checkInstalledApp({browser, dist, shots, work, steps}) {
  const site = path.join(work, 'installed-site');
  fs.rmSync(site, {recursive: true, force: true});
  fs.cpSync(dist, site, {recursive: true});
  let server = await serveFolder(site);
  const origin = server.origin;
  const first = readBuild(site);
  let second = null;
  const game = await GamePage.open(browser, shots);
  const step = (name, body) => steps.run(name, body, 'installed');
  try {
    await step('installed app: the first visit keeps the whole build', async () => {
      await game.navigate(origin + '/index.html' + QUERY);
      await waitForHome(game);
      await waitForCaches(game, [CACHE_PREFIX + first.id], CACHE_SECONDS);
      const kept = await game.page.evaluate(async (name) => (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname.slice(1)).sort(), CACHE_PREFIX + first.id);
      expectEqual(kept, Object.keys(first.files).sort(), 'the files the worker keeps');
    });
    await step('installed app: manifest and icons', () => checkManifest(game, site));
    await step('installed app: a reload is served by the worker, all of one build', async () => {
      await game.reload();
      await waitForHome(game);
      const page = await pageBuild(game);
      if (!page.controlled) throw new Error('the service worker does not control the reloaded page');
      expectEqual(page.build, first.id, 'the build the page says served it');
      if (page.updated) throw new Error('the page says "updated" without a new build');
      await expectServedBuild(game, first);
    });
    await step('installed app: with the network off a reload opens the game and starts a run', async () => {
      await server.close();
      await game.page.setOfflineMode(true);
      try {
        await game.reload();
        await waitForHome(game);
        await game.tap(BUTTONS.play, 'PLAY');
        await game.waitFor('a run, offline', () => game.timesIn('run') >= 1, 30);
        await pause(SETTLE_SECONDS);
        await game.shot('installed-offline-run');
      } finally {
        await game.page.setOfflineMode(false);
        server = await serveFolder(site, server.port);
      }
    });
    await step('installed app: a second build takes over whole and the page says "updated" once', async () => {
      second = putUpSecondBuild(site, first);
      await game.reload();  // the browser finds the new worker, which copies its build
      await waitForHome(game);
      await waitForCaches(game, [CACHE_PREFIX + second.id], UPDATE_SECONDS);  // the first build's is gone
      await game.reload();
      await waitForHome(game);
      const page = await pageBuild(game);
      expectEqual(page.build, second.id, 'the build serving the page after the update');
      if (!page.updated || !page.noteShown) throw new Error(`the page does not say it was updated (${JSON.stringify(page)})`);
      if (!page.html.includes(SECOND_BUILD_MARK)) throw new Error('the page itself is still the first build\'s');
      await game.shot('installed-updated');
      await expectServedBuild(game, second);
      await game.reload();
      await waitForHome(game);
      const again = await pageBuild(game);
      if (again.updated || again.noteShown) throw new Error('the page says "updated" a second time');
    });
    await step('installed app: a build half put up (its worker, not yet its page) is not taken', async () => {
      const page = path.join(site, 'index.html');
      const served = fs.readFileSync(page);
      fs.writeFileSync(page, served + '<!-- the third build -->\n');
      writeWorker(site, second);
      fs.writeFileSync(page, served);
      try {
        expectEqual(await triedNewWorker(browser, origin), 'redundant', 'the new worker of a build half put up');
        await waitForCaches(game, [CACHE_PREFIX + second.id], CACHE_SECONDS);
      } finally {
        writeWorker(site, second);  // the second build's worker again, byte for byte
      }
    });
    await step('installed app: no scrolling, zooming, selecting or menu under a finger; the first tap asks for the full screen', () => checkTouch(game));
    await step('installed app: the canvas sits in the safe area, sharp, upright and sideways', () => checkSafeArea(game, origin));
  } finally {
    game.writeLog(path.join(work, 'installed-app-console.txt'));
    await game.page.close().catch(() => {});
    await server.close();
  }
}

// The build a folder holds, as its worker lists it: {id, files: {name: sha256}}.
function readBuild(folder) {
  const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
  const id = /const BUILD_ID = '([0-9a-f]+)'/.exec(worker)?.[1];
  const files = Object.fromEntries([...worker.matchAll(/^ {2}'([^']+)': '([0-9a-f]{64})',$/gm)].map((entry) => [entry[1], entry[2]]));
  if (!id || Object.keys(files).length === 0) throw new Error(`${folder}/service-worker.js names no build`);
  return {id, files};
}

// The folder's worker written again for the files it holds now, as the build writes it.
function writeWorker(folder, build) {
  execFileSync('cmake', [`-DDIST=${folder}`, `-DFILES=${Object.keys(build.files).join(',')}`,
    `-DTEMPLATE=${path.join(REPO, 'web', 'service_worker.js.in')}`, `-DSERVICE_WORKER=${path.join(folder, 'service-worker.js')}`,
    '-P', path.join(REPO, 'web', 'write_service_worker.cmake')]);
}

// The folder's page changed, and its worker written again.
function putUpSecondBuild(folder, build) {
  const page = path.join(folder, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</body>', `${SECOND_BUILD_MARK}\n</body>`));
  writeWorker(folder, build);
  const second = readBuild(folder);
  if (second.id === build.id) throw new Error('the changed page made no new build id');
  return second;
}

// What becomes of the worker the host serves now, asked for from a page of the origin that runs
// no game (a busy tab holds the browser's look up): 'installed', 'redundant' (its install failed),
// or why there is none.
async function triedNewWorker(browser, origin) {
  const tab = await browser.newPage();
  try {
    await tab.goto(origin + '/no-game-here', {waitUntil: 'load'});  // a 404, in the worker's scope
    return await tab.evaluate(async (seconds) => {
      const registration = await navigator.serviceWorker.getRegistration();
      const outcome = new Promise((resolve) => registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed' || worker.state === 'redundant') resolve(worker.state);
        });
      }));
      await registration.update().catch(() => {});
      return Promise.race([outcome, new Promise((resolve) => setTimeout(() => resolve(`no new worker within ${seconds} s`), seconds * 1000))]);
    }, CACHE_SECONDS);
  } finally {
    await tab.close();
  }
}

async function waitForHome(game) {
  await game.waitFor('the home screen', () => game.timesIn('home') >= 1, HOME_SECONDS);
}

// Until the game's caches in the browser are exactly `names`.
async function waitForCaches(game, names, seconds) {
  const deadline = Date.now() + seconds * 1000;
  let seen = null;
  while (Date.now() < deadline) {
    seen = await game.page.evaluate(async (prefix) => (await caches.keys()).filter((name) => name.startsWith(prefix)).sort(), CACHE_PREFIX);
    if (seen.join() === names.join()) return;
    await pause(0.25);
  }
  throw game.failure(`the caches are ${JSON.stringify(seen)} after ${seconds} s, not ${JSON.stringify(names)}`);
}

async function pageBuild(game) {
  return game.page.evaluate(() => new Promise((resolve) => {
    // The page asks its worker for the build as it starts; the answer comes within moments.
    setTimeout(() => resolve({
      controlled: navigator.serviceWorker.controller !== null,
      build: window.levelEater.build,
      updated: window.levelEater.updated,
      noteShown: !document.getElementById('update-note').hidden,
      html: document.documentElement.outerHTML,
    }), 500);
  }));
}

// Every file of the build, fetched by the page (through its worker), is the build's own.
async function expectServedBuild(game, build) {
  const served = await game.page.evaluate(async (names) => {
    const hashes = {};
    for (const name of names) {
      const digest = await crypto.subtle.digest('SHA-256', await (await fetch(name)).arrayBuffer());
      hashes[name] = Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
    }
    return hashes;
  }, Object.keys(build.files));
  for (const [name, hash] of Object.entries(build.files)) {
    if (served[name] !== hash) throw new Error(`the page was served ${name} of another build than ${build.id}`);
  }
}

// The manifest as written and as the browser reads it, and each icon's real size; the maskable
// icon opaque, with nothing but its background outside the safe circle.
async function checkManifest(game, site) {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  for (const [field, wanted] of Object.entries({name: 'Level Eater', short_name: 'Level Eater', display: 'standalone', orientation: 'portrait'})) {
    expectEqual(manifest[field], wanted, `the manifest's ${field}`);
  }
  const themeMeta = await game.page.$eval('meta[name="theme-color"]', (meta) => meta.content);
  for (const field of ['theme_color', 'background_color']) {
    if (!/^#[0-9a-f]{6}$/i.test(manifest[field] || '') || manifest[field] === '#000000') throw new Error(`the manifest's ${field} is ${manifest[field]}, not one of the game's colours`);
  }
  expectEqual(themeMeta.toLowerCase(), manifest.theme_color.toLowerCase(), 'the page\'s theme-color');
  const wanted = [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']];
  for (const [sizes, purpose] of wanted) {
    const icon = manifest.icons.find((each) => each.sizes === sizes && (each.purpose || 'any').split(' ').includes(purpose));
    if (!icon) throw new Error(`the manifest names no ${purpose} icon of ${sizes}`);
    const [width, height] = pngSize(path.join(site, icon.src));
    expectEqual(`${width}x${height}`, sizes, `${icon.src}'s size`);
    if (purpose === 'maskable') await checkMaskable(game, icon.src);
  }
  const cdp = await game.page.createCDPSession();
  const read = await cdp.send('Page.getAppManifest');
  if (read.errors.length > 0) throw new Error(`the browser finds faults in the manifest: ${JSON.stringify(read.errors)}`);
  expectEqual(read.manifest?.display, 'kStandalone', 'the display the browser reads');
  expectEqual(read.manifest?.orientation, 'PORTRAIT', 'the orientation the browser reads');
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length > 0) throw new Error(`the browser would not install the page: ${JSON.stringify(installabilityErrors)}`);
  await cdp.detach();
}

// Width and height from a PNG's header, which must be one.
function pngSize(file) {
  const bytes = fs.readFileSync(file);
  if (bytes.length < 24 || bytes.toString('latin1', 1, 4) !== 'PNG' || bytes.toString('latin1', 12, 16) !== 'IHDR') throw new Error(`${file} is no PNG`);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

async function checkMaskable(game, source) {
  const found = await game.page.evaluate(async (src, safeDiameter) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const {data, width, height} = context.getImageData(0, 0, canvas.width, canvas.height);
    const safeRadius = (safeDiameter * width) / 2;
    let transparent = 0, worstOutside = 0, centreContrast = 0;
    for (let y = 0; y < height; ++y) {
      const edge = 4 * y * width;  // the row's first pixel: the background there
      for (let x = 0; x < width; ++x) {
        const at = 4 * (y * width + x);
        if (data[at + 3] < 255) ++transparent;
        const difference = Math.max(...[0, 1, 2].map((c) => Math.abs(data[at + c] - data[edge + c])));
        if (Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2) > safeRadius) worstOutside = Math.max(worstOutside, difference);
        else centreContrast = Math.max(centreContrast, difference);
      }
    }
    return {transparent, worstOutside, centreContrast};
  }, source, MASKABLE_SAFE_DIAMETER);
  if (found.transparent > 0) throw new Error(`${source} has ${found.transparent} pixels that are not opaque: a mask would show through`);
  if (found.worstOutside > 4) throw new Error(`${source} draws outside its safe circle (a channel differs from the background by ${found.worstOutside})`);
  if (found.centreContrast < 64) throw new Error(`${source} shows nothing inside its safe circle`);
}

// Styles that keep the page still under a finger, a long press and a right click that open no
// menu, and the first tap asking for the full screen.
async function checkTouch(game) {
  const styles = await game.page.evaluate(() => {
    const style = (selector) => getComputedStyle(document.querySelector(selector));
    return {
      viewport: document.querySelector('meta[name="viewport"]').content,
      canvasTouch: style('#canvas').touchAction,
      bodyTouch: style('body').touchAction,
      rootOverscroll: style('html').overscrollBehaviorY,
      bodyOverscroll: style('body').overscrollBehaviorY,
      bodySelect: style('body').userSelect,
      canvasSelect: style('#canvas').userSelect,
    };
  });
  expectEqual([styles.canvasTouch, styles.bodyTouch], ['none', 'none'], 'touch-action on the canvas and the page');
  expectEqual([styles.rootOverscroll, styles.bodyOverscroll], ['none', 'none'], 'overscroll-behavior (pull to refresh)');
  expectEqual([styles.bodySelect, styles.canvasSelect], ['none', 'none'], 'user-select');
  for (const part of ['width=device-width', 'user-scalable=no', 'viewport-fit=cover']) {
    if (!styles.viewport.includes(part)) throw new Error(`the viewport lacks ${part}: ${styles.viewport}`);
  }
  await game.page.evaluate(() => {
    window.__menus = [];
    window.addEventListener('contextmenu', (event) => window.__menus.push(event.defaultPrevented), {capture: false});
  });
  const middle = await game.pagePoint({x: 0, y: 0});
  // A long press (this page's first tap): Chromium's headless touch screen turns none into a menu
  // event, so the menu is also asked for as a mouse does, on the game and on its letterbox bar.
  await game.touchDown(middle);
  await pause(1.0);
  await game.touchUp();
  await game.page.mouse.click(middle.x, middle.y, {button: 'right'});
  await game.page.mouse.click(2, 2, {button: 'right'});
  await pause(0.3);
  const after = await game.page.evaluate(() => ({menus: window.__menus, selection: String(getSelection()), fullScreen: window.levelEater.fullScreen, element: document.fullscreenElement?.tagName || null}));
  if (after.menus.length < 2 || after.menus.includes(false)) throw new Error(`a menu was let through (${JSON.stringify(after.menus)}: false lets one open)`);
  if (after.selection !== '') throw new Error(`a long press selected "${after.selection}"`);
  expectEqual([after.fullScreen, after.element], ['granted', 'HTML'], 'the full screen after the first tap');
  await game.page.evaluate(() => document.exitFullscreen());
}

// The canvas on a phone with a notch and a gesture bar, upright then sideways: inside the safe
// area, as many pixels as the screen has under it, and the game letterboxed upright inside. (In
// the same tab: a second one would wait for this one to let go of the game's storage.)
async function checkSafeArea(game, origin) {
  const cdp = await game.page.createCDPSession();
  try {
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: UPRIGHT_INSETS});
    await game.navigate(origin + '/index.html' + QUERY);
    await waitForHome(game);
    await pause(SETTLE_SECONDS);
    await expectInSafeArea(game, PHONE, UPRIGHT_INSETS);
    await game.shot('installed-safe-area-upright');
    await drawPhoneInsets(game, UPRIGHT_INSETS);
    await game.shot('installed-standalone-phone');
    await game.page.evaluate(() => document.getElementById('test-phone-insets').remove());
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: SIDEWAYS_INSETS});
    await game.page.setViewport(SIDEWAYS_PHONE);
    await pause(SETTLE_SECONDS);
    await expectInSafeArea(game, SIDEWAYS_PHONE, SIDEWAYS_INSETS);
    await game.shot('installed-safe-area-sideways');
  } finally {
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 0, bottom: 0, left: 0, right: 0}}).catch(() => {});
    await game.page.setViewport(PHONE).catch(() => {});
    await cdp.detach().catch(() => {});
  }
}

// For the picture only: the phone's status bar with its camera hole over the top inset and its
// gesture bar in the bottom one, as an installed app's window shows them.
async function drawPhoneInsets(game, insets) {
  await game.page.evaluate(({top, bottom}) => {
    const frame = document.createElement('div');
    frame.id = 'test-phone-insets';
    frame.innerHTML = `
      <div style="position:fixed;left:0;right:0;top:0;height:${top}px;background:#2b1b5a;color:#fff;font:600 13px/${top}px sans-serif;padding:0 18px">
        9:41<span style="position:absolute;left:50%;top:50%;width:12px;height:12px;margin:-6px;border-radius:50%;background:#000"></span>
        <span style="float:right">▲ ▮</span></div>
      <div style="position:fixed;left:0;right:0;bottom:0;height:${bottom}px">
        <span style="position:absolute;left:50%;top:50%;width:108px;height:4px;margin:-2px -54px;border-radius:2px;background:#ddd"></span></div>`;
    frame.style.pointerEvents = 'none';
    document.body.appendChild(frame);
  }, insets);
}

async function expectInSafeArea(game, phone, insets) {
  const canvas = await game.page.evaluate(() => {
    const element = document.getElementById('canvas');
    const box = element.getBoundingClientRect();
    return {x: box.x, y: box.y, width: box.width, height: box.height, pixels: [element.width, element.height], ratio: devicePixelRatio};
  });
  const safe = {x: insets.left, y: insets.top, width: phone.width - insets.left - insets.right, height: phone.height - insets.top - insets.bottom};
  for (const key of ['x', 'y', 'width', 'height']) {
    if (Math.abs(canvas[key] - safe[key]) > 0.5) throw new Error(`the canvas is at ${JSON.stringify(canvas)}, the safe area ${JSON.stringify(safe)}`);
  }
  const sharp = [Math.floor(canvas.width * canvas.ratio), Math.floor(canvas.height * canvas.ratio)];
  if (Math.abs(canvas.pixels[0] - sharp[0]) > 1 || Math.abs(canvas.pixels[1] - sharp[1]) > 1) {
    throw new Error(`the canvas holds ${canvas.pixels.join(' × ')} pixels for ${sharp.join(' × ')} of the screen: drawn blurred`);
  }
  // Drawn upright between black bars: the game's picture bright, the bars beside it dark.
  const picture = await game.gameRect();
  const bar = phone.width > phone.height
    ? {x: canvas.x, y: canvas.y, width: picture.x - canvas.x, height: canvas.height}
    : {x: canvas.x, y: canvas.y, width: canvas.width, height: picture.y - canvas.y};
  const [barLevel, pictureLevel] = [await meanLevel(game, bar), await meanLevel(game, picture)];
  if (barLevel > 8 || pictureLevel < 40) throw new Error(`the game is not letterboxed upright (bar ${barLevel.toFixed(1)}, picture ${pictureLevel.toFixed(1)} of 255)`);
}

// The mean of a screen rectangle's colour channels, 0 to 255.
async function meanLevel(game, clip) {
  const png = await game.page.screenshot({clip});
  return game.page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const {data} = context.getImageData(0, 0, bitmap.width, bitmap.height);
    let sum = 0;
    for (let i = 0; i < data.length; i += 4) sum += data[i] + data[i + 1] + data[i + 2];
    return sum / ((data.length / 4) * 3);
  }, png.toString('base64'));
}

function expectEqual(actual, wanted, what) {
  if (JSON.stringify(actual) !== JSON.stringify(wanted)) throw new Error(`${what}: ${JSON.stringify(actual)}, not ${JSON.stringify(wanted)}`);
}
