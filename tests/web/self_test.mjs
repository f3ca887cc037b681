#!/usr/bin/env node
// Checks the harness itself on the stand-in page (fixtures/index.html): the whole flow must pass
// there, taps landing on the buttons, the kept settings file read back from IndexedDB and the coin
// panel compared. Run by hand after changing the harness: node tests/web/self_test.mjs
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {findChromium, launchChromium} from './lib/chromium.mjs';
import {serveFolder} from './lib/static_server.mjs';
import {Steps} from './lib/steps.mjs';
import {playFlow} from './flow.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const FIXTURE_COINS = 270;

const chromium = findChromium();
if (!chromium) {
  console.log('self-test: SKIPPED: no Chromium');
  process.exit(0);
}
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'le-web-self-test-'));
const site = path.join(work, 'site');
fs.mkdirSync(site);
fs.copyFileSync(path.join(HERE, 'fixtures', 'index.html'), path.join(site, 'index.html'));
// The settings file the stand-in keeps once its run ends, made as the game's store lays it out.
execFileSync('python3', ['-c', `
import json, sqlite3, sys
sys.path.insert(0, ${JSON.stringify(path.join(HERE, '..', 'faults'))})
import faultlib
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE settings (key TEXT PRIMARY KEY, value)")
db.execute("INSERT INTO settings VALUES (?, ?)", (faultlib.COINS_KEY, json.dumps({faultlib.COINS_MEMBER: ${FIXTURE_COINS}})))
db.commit()
`, path.join(site, 'settings.sqlite3')]);

const steps = new Steps('self-test');
const server = await serveFolder(site);
const browser = await launchChromium(chromium);
try {
  await playFlow({browser, origin: server.origin, shots: work, work, steps});
} finally {
  await browser.close();
  await server.close();
}
for (const {name, error} of steps.failures) console.log(`self-test: ${name}: ${error && error.message}`);
console.log(`self-test: ${steps.summary()} (screenshots in ${work})`);
process.exit(steps.failed === 0 ? 0 : 1);
