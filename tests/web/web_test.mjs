#!/usr/bin/env node
// The browser test (make web-test): the page in build-web/dist served on 127.0.0.1, played in
// Debian's Chromium on a phone-sized touch screen. Chains of steps: the whole flow with a finger,
// then a reload that must keep the coins (flow.mjs); the page as an installed app, offline and
// updated (installed_app.mjs); the phone's services (phone_services.mjs); storage the browser
// refuses or evicts (storage_limits.mjs); a browser without WebAssembly's exception handling
// (old_browser.mjs); tabs killed at random moments (tab_kill_trials.mjs); and
// the bot's runs on the fixed step, whose report must match the desktop's headless one
// (autoplay_match.mjs). Screenshots and the page's console logs go to
// --out. Exits 1 when a step fails, printing why with the console log.
//
//   node tests/web/web_test.mjs [--dist build-web/dist] [--out build-web/web-test] [--only flow|installed|phone|storage|old|trials|autoplay]
import fs from 'node:fs';
import path from 'node:path';
import {parseArgs} from 'node:util';
import {fileURLToPath} from 'node:url';
import {findChromium, launchChromium} from './lib/chromium.mjs';
import {serveFolder} from './lib/static_server.mjs';
import {Steps} from './lib/steps.mjs';
import {desktopProgram} from './lib/desktop.mjs';
import {playFlow} from './flow.mjs';
import {matchDesktop} from './autoplay_match.mjs';
import {checkInstalledApp} from './installed_app.mjs';
import {playPhoneServices} from './phone_services.mjs';
import {playStorageLimits} from './storage_limits.mjs';
import {checkOldBrowser} from './old_browser.mjs';
import {killTrials} from './tab_kill_trials.mjs';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

async function main() {
  const {values} = parseArgs({options: {
    dist: {type: 'string', default: path.join(REPO, 'build-web', 'dist')},
    out: {type: 'string', default: path.join(REPO, 'build-web', 'web-test')},
    only: {type: 'string'},
  }});
  const runs = (chain) => !values.only || values.only === chain;
  const chromium = findChromium();
  if (!chromium) return skipped('no Chromium (set CHROMIUM, or install Debian\'s chromium: scripts/setup-web-deps does)');
  if (!fs.existsSync(path.join(values.dist, 'index.html'))) throw new Error(`${values.dist} has no index.html: build the page first (make web)`);
  const program = desktopProgram(REPO);
  if (!program && runs('autoplay')) throw new Error('the desktop program is not built (make build): the page\'s runs are compared with it');

  const out = path.resolve(values.out);
  fs.rmSync(out, {recursive: true, force: true});
  const shots = path.join(out, 'screens');
  fs.mkdirSync(shots, {recursive: true});
  const steps = new Steps('web-test');
  const server = await serveFolder(values.dist);
  const browser = await launchChromium(chromium);
  console.log(`web-test: ${await browser.version()} at ${chromium}, the page at ${server.origin} from ${values.dist}`);
  try {
    const chain = {browser, origin: server.origin, shots, work: out, steps};
    if (runs('flow')) await playFlow(chain);
    if (runs('installed')) await checkInstalledApp({browser, dist: values.dist, shots, work: out, steps});
    if (runs('phone')) await playPhoneServices(chain);
    if (runs('storage')) await playStorageLimits(chain);
    if (runs('old')) await checkOldBrowser(chain);
    if (runs('trials')) {
      await steps.run('tab kills: 50 trials, nothing older than a second lost', () => killTrials(chain), 'trials');
    }
    if (runs('autoplay')) {
      await steps.run('the page\'s bot runs match the desktop\'s', () => matchDesktop({browser, origin: server.origin, shots, work: out, program}), 'autoplay');
    }
  } finally {
    await browser.close();
    await server.close();
  }
  for (const {name, error} of steps.failures) console.log(`\nweb-test: ${name} failed: ${error && error.stack || error}`);
  console.log(`web-test: screenshots and console logs in ${out}`);
  console.log(`web-test: ${steps.summary()}`);
  return steps.failed === 0 ? 0 : 1;
}

function skipped(why) {
  console.log(`web-test: SKIPPED: ${why}`);
  return 0;
}

main().then((code) => process.exit(code), (error) => {
  console.error(`web-test: ${error && error.stack || error}`);
  process.exit(1);
});
