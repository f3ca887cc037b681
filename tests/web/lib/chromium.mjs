// Debian's Chromium, headless, driven over its DevTools protocol by puppeteer-core (which never
// downloads a browser of its own). The browser is the one named by the CHROMIUM setting, else the
// first chromium on PATH.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const NAMES = ['chromium', 'chromium-browser'];

// The browser's program, or null when there is none.
export function findChromium() {
  const setting = process.env.CHROMIUM;
  if (setting) return isProgram(setting) ? setting : null;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of NAMES) {
      const candidate = path.join(folder, name);
      if (isProgram(candidate)) return candidate;
    }
  }
  return null;
}

function isProgram(file) {
  try {
    fs.accessSync(file, fs.constants.X_OK);
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}

// WebGL through SwiftShader, and none of the browser's own traffic: this machine reaches no
// network, and every background connection would be refused and retried.
const FLAGS = [
  '--headless=new',
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-default-apps',
  '--disable-extensions',
  '--disable-domain-reliability',
  // A test's tab is the only one and is never really hidden: its frames must keep their pace.
  '--disable-background-timer-throttling',
  '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows',
  '--mute-audio',
  '--hide-scrollbars',
];

// A fresh browser on a fresh profile (removed by close()). The sandbox is left on but for root,
// for whom Chromium refuses to start with it.
export async function launchChromium(executable) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'le-web-profile-'));
  const args = [...FLAGS, `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: executable,
    headless: false, // the headless flag is in FLAGS, as given
    args,
    pipe: true,
    protocolTimeout: 120_000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      fs.rmSync(profile, {recursive: true, force: true});
    }
  };
  return browser;
}

// A phone held upright: 412 × 915 CSS pixels at 2.6 device pixels each, touch, a mobile viewport.
export const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true, isLandscape: false};
// A phone whose screen is the desktop's headless one, 1080 × 1920 pixels: the bot steers in
// pixels, so its runs match the desktop's only on a canvas of the same size.
export const HEADLESS_SIZED_PHONE = {...PHONE, width: 540, height: 960, deviceScaleFactor: 2};
