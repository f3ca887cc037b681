// The game's page in a phone-sized tab, as a test sees it: the screen the page says the game is on
// (window.levelEater: its state, "loading", "home", "run", "ended" or "error", and the run report's
// lines), every console line it prints (the game's log, with the desktop's own texts, such as
// "popup 'LosePopup' shown"), waits for them with a time limit per step, a screenshot of each
// screen, and a finger on the game's canvas. A step that is not reached fails with the page's
// console log.
import fs from 'node:fs';
import path from 'node:path';
import {PHONE} from './chromium.mjs';

export class StepFailure extends Error {}

// What the page's console says when the program stopped for good: emscripten's abort, a trap of
// the WebAssembly code, an exception nothing caught.
const FATAL = /Aborted\(|RuntimeError|uncaught|unreachable executed|memory access out of bounds/i;
// The game's canvas is portrait 1080 × 1920 units, letterboxed in the page's canvas element.
export const CANVAS_UNITS = {width: 1080, height: 1920};
const LOG_TAIL_LINES = 120;
const PAGE_POLL_MS = 250;
const TAP_SECONDS = 0.08;
const NO_PAGE = {state: null, states: [], message: '', reportLines: []};
// Screenshots are numbered in the order taken, across every tab of the run.
let shotsTaken = 0;

export class GamePage {
  constructor(page, shotsFolder) {
    this.page = page;
    this.shotsFolder = shotsFolder;
    this.lines = [];          // every console line since the tab opened, with its navigation
    this.navigation = 0;
    this.fatal = null;
    this.seen = NO_PAGE;      // what window.levelEater said when last asked
    this.listeners = new Set();
    page.on('console', (message) => this.add(message.type(), message.text()));
    page.on('pageerror', (error) => this.add('pageerror', String(error && error.stack || error)));
    page.on('requestfailed', (request) => this.add('network', `${request.url()} failed: ${request.failure()?.errorText}`));
    page.on('response', (response) => {
      if (response.status() >= 400) this.add('network', `${response.url()} answered ${response.status()}`);
    });
    page.on('error', (error) => this.add('crash', `the tab crashed: ${error}`));
    page.browser().once('disconnected', () => this.add('crash', 'the browser went away'));
  }

  static async open(browser, shotsFolder, viewport = PHONE) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    // Each console line's time in the page's own clock (milliseconds since its navigation began),
    // and how long each animation frame's callbacks ran, by the scene loaded last (the game's
    // loop runs in them; emscripten asks for each frame through the global function).
    await page.evaluateOnNewDocument(() => {
      const times = (window.__leConsoleTimes = []);
      const frames = (window.__leFrameTimes = {});
      let scene = 'none';
      for (const kind of ['log', 'info', 'warn', 'error', 'debug']) {
        const original = console[kind].bind(console);
        console[kind] = (...args) => {
          const text = args.map(String).join(' ');
          times.push({at: performance.now(), text});
          const loaded = text.match(/scene '(\w+)' loaded/);
          if (loaded) scene = loaded[1];
          original(...args);
        };
      }
      const request = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => request((time) => {
        const started = performance.now();
        try {
          callback(time);
        } finally {
          (frames[scene] ||= []).push(performance.now() - started);
        }
      });
    });
    return new GamePage(page, shotsFolder);
  }

  add(type, text) {
    const line = {navigation: this.navigation, type, text};
    this.lines.push(line);
    if (!this.fatal && (type === 'pageerror' || type === 'crash' || type === 'page' || (type === 'error' && FATAL.test(text)))) this.fatal = line;
    for (const listener of this.listeners) listener();
  }

  // Loads the page with the query (such as "?seed=7"); its console lines count from here on.
  async navigate(url) {
    this.navigation += 1;
    this.fatal = null;
    this.seen = NO_PAGE;
    await this.page.goto(url, {waitUntil: 'load', timeout: 60_000});
  }

  async reload() {
    this.navigation += 1;
    this.fatal = null;
    this.seen = NO_PAGE;
    await this.page.reload({waitUntil: 'load', timeout: 60_000});
  }

  // How many lines of this navigation match `pattern`.
  count(pattern) {
    return this.lines.filter((line) => line.navigation === this.navigation && pattern.test(line.text)).length;
  }

  // What the page says now: {state, states (every one it went through, in order), message (the
  // text it shows when the game stopped), reportLines}.
  async askPage() {
    try {
      this.seen = await this.page.evaluate(() => {
        const page = window.levelEater;
        if (!page) return null;
        return {
          state: page.state,
          states: page.events.filter((event) => event.kind === 'state').map((event) => event.text),
          message: document.getElementById('message-text')?.textContent || '',
          reportLines: [...page.reportLines],
        };
      }) || NO_PAGE;
    } catch {
      return this.seen;  // the page is navigating: asked again at the next poll
    }
    if (this.seen.state === 'error' && !this.fatal) this.add('page', `the page stopped the game: ${this.seen.message}`);
    return this.seen;
  }

  // How often the page has been in `state` since it loaded (as last asked).
  timesIn(state) {
    return this.seen.states.filter((each) => each === state).length;
  }

  // Milliseconds from the navigation's start until the page first said `state`; null if never.
  async pageTimeOfState(state) {
    return this.page.evaluate((name) => {
      const found = (window.levelEater?.events || []).find((event) => event.kind === 'state' && event.text === name);
      return found ? found.ms : null;
    }, state);
  }

  popupsShown(name) {
    return this.count(new RegExp(`popup '${name}' shown`));
  }

  // Resolves once `test()` holds; fails the step `what` after `seconds`, or as soon as the program
  // stopped, with the console log.
  waitFor(what, test, seconds) {
    return new Promise((resolve, reject) => {
      let done = false;
      const check = () => {
        if (done) return;
        if (test()) return finish(resolve);
        if (this.fatal) return finish(reject, this.failure(`${what}: the page stopped (${this.fatal.text.split('\n')[0]})`));
      };
      const timer = setInterval(() => this.askPage().then(check), PAGE_POLL_MS);
      const deadline = setTimeout(() => finish(reject, this.failure(`${what}: not reached within ${seconds} s`)), seconds * 1000);
      const finish = (settle, value) => {
        done = true;
        clearInterval(timer);
        clearTimeout(deadline);
        this.listeners.delete(check);
        settle(value);
      };
      this.listeners.add(check);
      this.askPage().then(check);
    });
  }

  failure(reason) {
    return new StepFailure(`${reason}\n--- the page's console (last ${LOG_TAIL_LINES} lines) ---\n${this.logTail()}`);
  }

  logTail(lines = LOG_TAIL_LINES) {
    return this.lines.slice(-lines).map((line) => `[${line.navigation}:${line.type}] ${line.text}`).join('\n');
  }

  writeLog(file) {
    fs.writeFileSync(file, this.lines.map((line) => `[${line.navigation}:${line.type}] ${line.text}`).join('\n') + '\n');
  }

  // Milliseconds from the navigation's start to the first console line matching `pattern`, by the
  // page's clock; null when there is none.
  async pageTimeOf(pattern) {
    const times = await this.page.evaluate(() => window.__leConsoleTimes);
    const found = times.find((line) => new RegExp(pattern.source, pattern.flags).test(line.text));
    return found ? found.at : null;
  }

  // The animation frames' lengths in milliseconds so far, by scene: {Gameplay: [...], ...}.
  async frameTimes() {
    return this.page.evaluate(() => window.__leFrameTimes);
  }

  async shot(name) {
    shotsTaken += 1;
    const file = path.join(this.shotsFolder, `${String(shotsTaken).padStart(2, '0')}-${name}.png`);
    await this.page.screenshot({path: file});
    console.log(`web-test: screenshot ${file}`);
    return file;
  }

  // The game's portrait canvas in CSS pixels: as large as fits in the canvas element, centred.
  async gameRect() {
    const box = await this.page.evaluate(() => {
      const canvas = document.querySelector('#canvas');
      if (!canvas) return null;
      const r = canvas.getBoundingClientRect();
      return {x: r.x, y: r.y, width: r.width, height: r.height};
    });
    if (!box || box.width === 0) throw this.failure('the page has no visible #canvas');
    const aspect = CANVAS_UNITS.width / CANVAS_UNITS.height;
    const width = Math.min(box.width, box.height * aspect);
    const height = width / aspect;
    return {x: box.x + (box.width - width) / 2, y: box.y + (box.height - height) / 2, width, height};
  }

  // A point in canvas units (from the centre, y up) as CSS pixels of the page.
  async pagePoint({x, y}) {
    const rect = await this.gameRect();
    const scale = rect.width / CANVAS_UNITS.width;
    return {x: rect.x + rect.width / 2 + x * scale, y: rect.y + rect.height / 2 - y * scale};
  }

  // A screenshot of a rectangle given in canvas units ({x, y} its centre).
  async clip({x, y, width, height}) {
    const rect = await this.gameRect();
    const scale = rect.width / CANVAS_UNITS.width;
    const centre = await this.pagePoint({x, y});
    return this.page.screenshot({
      clip: {x: centre.x - (width * scale) / 2, y: centre.y - (height * scale) / 2, width: width * scale, height: height * scale},
    });
  }

  // One finger, sent as the DevTools protocol defines touches: a start and moves list the finger,
  // an end lists none (puppeteer's own touch screen lists it at the end too, and Chromium then
  // keeps a finger down after a later tap).
  async touch(type, point) {
    this.cdp ||= await this.page.createCDPSession();
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints: point ? [{x: point.x, y: point.y, id: 1}] : []});
  }

  // A finger's tap: down for about as long as a person's, so that it spans several frames.
  async tap(canvasPoint, label) {
    const point = await this.pagePoint(canvasPoint);
    await this.touch('touchStart', point);
    await pause(TAP_SECONDS);
    await this.touch('touchEnd');
    console.log(`web-test: tapped ${label} at ${point.x.toFixed(0)},${point.y.toFixed(0)}`);
  }

  async touchDown(point) {
    await this.touch('touchStart', point);
  }

  async touchMove(point) {
    await this.touch('touchMove', point);
  }

  async touchUp() {
    await this.touch('touchEnd');
  }
}

// Sleeps for `seconds` of wall-clock time (the game's popups wait on real time too).
export const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
