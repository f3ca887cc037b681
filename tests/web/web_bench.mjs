#!/usr/bin/env node
// The page's figures against the desktop's, measured in the same run (absolute times drift on
// these shared machines; the ratios much less):
//   - navigation to the loading screen (goal ≤ 1.5 s) and to the home screen (goal ≤ 1.5 × the
//     desktop's headless start to home), medians of fresh visits. The desktop's headless start runs
//     fixed 1/60 s steps as fast as it can, so its loading screen's second of animation takes next
//     to no time: the page is held to it on the same steps (fixed-step=1); its home at the player's
//     pace, the loading screen's second and all, is printed beside it;
//   - the play field's frame in the page (the bot playing at the page's own pace), its 99th
//     percentile against bench_playfield_peak's (frame and draw) and its median against the
//     desktop's means;
//   - the frames over 16.7 ms and the longest in the bot's three runs on the fixed step: the page's
//     animation frames' callbacks after the loading ({"frames", "over16ms", "longestMs"} in a
//     "frames" event), and the report's longest frame, which on the page is the time from one
//     engine frame to the next, the browser's own time between animation frames included;
//   - the download, gzipped (goal ≤ 6 MB).
//
//   node tests/web/web_bench.mjs [--dist build-web/dist] [--out build-web/web-bench] [--visits 5]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {spawnSync} from 'node:child_process';
import {parseArgs} from 'node:util';
import {fileURLToPath} from 'node:url';
import {findChromium, launchChromium} from './lib/chromium.mjs';
import {serveFolder} from './lib/static_server.mjs';
import {GamePage, pause} from './lib/game_page.mjs';
import {desktopProgram, desktopSecondsToHome} from './lib/desktop.mjs';
import {playAutoplay} from './autoplay_match.mjs';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const LOADING_GOAL_SECONDS = 1.5;
const HOME_GOAL_RATIO = 1.5;
const DOWNLOAD_GOAL_BYTES = 6e6;  // decimal megabytes, as make web prints them
const FRAME_BUDGET_MS = 1000 / 60;
const PLAYFIELD_SECONDS = 45;  // of the bot's play at the page's pace
const HOME_LINE = /scene 'Menu' loaded/;

async function main() {
  const {values} = parseArgs({options: {
    dist: {type: 'string', default: path.join(REPO, 'build-web', 'dist')},
    out: {type: 'string', default: path.join(REPO, 'build-web', 'web-bench')},
    visits: {type: 'string', default: '5'},
  }});
  const chromium = findChromium();
  if (!chromium) return console.log('web-bench: SKIPPED: no Chromium (set CHROMIUM, or install Debian\'s chromium)');
  const program = desktopProgram(REPO);
  if (!program) throw new Error('the desktop program is not built (make build)');
  const out = path.resolve(values.out);
  fs.rmSync(out, {recursive: true, force: true});
  fs.mkdirSync(out, {recursive: true});
  const server = await serveFolder(values.dist);
  try {
    const download = gzippedBytes(values.dist);
    report('download, gzipped', `${mb(download)} MB`, download / DOWNLOAD_GOAL_BYTES, `of the goal ${mb(DOWNLOAD_GOAL_BYTES)} MB`);

    const visits = await startUps(chromium, server.origin, program, Number(values.visits), out);
    report('navigation to the loading screen', `${visits.loading.toFixed(3)} s`, visits.loading / LOADING_GOAL_SECONDS, `of the goal ${LOADING_GOAL_SECONDS} s`);
    report('navigation to the home screen on fixed steps', `${visits.fixedHome.toFixed(3)} s, desktop headless ${visits.desktopHome.toFixed(3)} s`,
      visits.fixedHome / visits.desktopHome / HOME_GOAL_RATIO, `of the goal ${HOME_GOAL_RATIO} × desktop (page/desktop ${(visits.fixedHome / visits.desktopHome).toFixed(2)})`);
    report('navigation to the home screen at the player\'s pace', `${visits.home.toFixed(3)} s (the loading screen's second of animation in it)`,
      visits.home / visits.desktopHome, 'page/desktop headless');

    const browser = await launchChromium(chromium);
    try {
      const field = await playFieldFrames(browser, server.origin, out);
      const desktop = desktopPlayFieldPeak(REPO, out);
      report('play-field frame in the page (bot, 99th percentile)', `${field.p99.toFixed(2)} ms over ${field.count} frames (longest ${field.longest.toFixed(2)})`,
        field.p99 / desktop.p99, `page/desktop: bench_playfield_peak frame + draw, 99th percentiles, ${desktop.p99.toFixed(3)} ms`);
      report('play-field frame in the page (bot, median)', `${field.median.toFixed(2)} ms`,
        field.median / desktop.mean, `page/desktop: bench_playfield_peak frame + draw, means, ${desktop.mean.toFixed(3)} ms`);
      report('play field at the page\'s pace: frames over 16.7 ms', `${field.over} of ${field.count}`, field.over / field.count, 'share');

      const autoplay = await playAutoplay({browser, origin: server.origin, shots: out, work: out, limitSeconds: 420, name: 'bench-autoplay'});
      // An animation frame there runs many engine frames on purpose: only the page can say how
      // long its callbacks took.
      const counted = autoplay.frameCount;
      if (counted) {
        report('3-run autoplay on the fixed step: animation frames over 16.7 ms after the loading', `${counted.over16ms} of ${counted.frames}`,
          counted.over16ms / counted.frames, 'share');
        report('3-run autoplay on the fixed step: longest animation frame after the loading', `${counted.longestMs.toFixed(2)} ms`,
          counted.longestMs / FRAME_BUDGET_MS, `of ${FRAME_BUDGET_MS.toFixed(1)} ms; ${autoplay.seconds.toFixed(1)} s for the three runs`);
      } else {
        console.log('web-bench: 3-run autoplay: frames over 16.7 ms: not counted (the page tells no "frames" event)');
      }
      const longest = Math.max(...autoplay.reports.map((line) => JSON.parse(line).longestFrameMs));
      report('3-run autoplay on the fixed step: longest engine frame to the next (the report)', `${longest.toFixed(2)} ms`, longest / FRAME_BUDGET_MS,
        `of ${FRAME_BUDGET_MS.toFixed(1)} ms (the browser's time between animation frames in it)`);
    } finally {
      await browser.close();
    }
  } finally {
    await server.close();
  }
  console.log(`web-bench: logs in ${out}`);
}

function report(what, figure, ratio, against) {
  console.log(`web-bench: ${what}: ${figure}; ratio ${ratio.toFixed(2)} ${against}`);
}

const mb = (bytes) => (bytes / 1e6).toFixed(2);

// What the page's files weigh gzipped at the strongest level, as a server that compresses sends them.
function gzippedBytes(folder) {
  let total = 0;
  for (const entry of fs.readdirSync(folder, {recursive: true, withFileTypes: true})) {
    if (!entry.isFile()) continue;
    const file = path.join(entry.parentPath ?? entry.path, entry.name);
    total += zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
  }
  return total;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Fresh visits (a new browser and profile each, nothing cached), interleaved with the desktop's
// headless starts; the medians in seconds.
async function startUps(chromium, origin, program, visits, out) {
  const loading = [], home = [], fixedHome = [], desktopHome = [];
  for (let i = 0; i < visits; i++) {
    desktopHome.push(await desktopSecondsToHome(program));
    const atPace = await visit(chromium, origin, '', out, i === 0 && 'visit-console.txt');
    loading.push(atPace.loading);
    home.push(atPace.home);
    fixedHome.push((await visit(chromium, origin, '?fixed-step=1', out, i === 0 && 'visit-fixed-step-console.txt')).home);
  }
  const list = (values) => values.map((s) => s.toFixed(3)).join(' ');
  console.log(`web-bench: visits: loading ${list(loading)} s; home ${list(home)} s; home on fixed steps ${list(fixedHome)} s; desktop home ${list(desktopHome)} s`);
  return {loading: median(loading), home: median(home), fixedHome: median(fixedHome), desktopHome: median(desktopHome)};
}

// One fresh visit with the address's `query`: seconds to the loading screen and to the home screen;
// the console's lines go to `logName` in `out` when given.
async function visit(chromium, origin, query, out, logName) {
  const browser = await launchChromium(chromium);
  try {
    const game = await GamePage.open(browser, out);
    await game.navigate(origin + '/index.html' + query);
    await game.waitFor('the home screen', () => game.count(HOME_LINE) >= 1, 120);
    if (logName) game.writeLog(path.join(out, logName));
    // The page says "loading" after the frame that first showed the loading screen; the home
    // screen is timed at its scene's load, the line the desktop's start is timed to.
    return {loading: (await game.pageTimeOfState('loading')) / 1000, home: (await game.pageTimeOf(HOME_LINE)) / 1000};
  } finally {
    await browser.close();
  }
}

// The bot's play at the page's own pace (no fixed step): each animation frame is one engine frame;
// the frames while the play field is up.
async function playFieldFrames(browser, origin, out) {
  const game = await GamePage.open(browser, out);
  try {
    await game.navigate(origin + '/index.html?autoplay=1&runs=1&seed=7');
    await game.waitFor('the play field', () => game.count(/scene 'Gameplay' loaded/) >= 1, 120);
    await pause(PLAYFIELD_SECONDS);
    const frames = [...((await game.frameTimes()).Gameplay || [])].sort((a, b) => a - b);
    if (frames.length === 0) throw game.failure('no animation frame ran while the play field was up');
    return {count: frames.length, median: median(frames), p99: frames[Math.floor(frames.length * 0.99)], longest: frames[frames.length - 1],
      over: frames.filter((ms) => ms > FRAME_BUDGET_MS).length};
  } finally {
    game.writeLog(path.join(out, 'playfield-console.txt'));
    await game.page.close();
  }
}

// bench_playfield_peak's peak frame and its drawing in milliseconds, added up: {mean (the medians
// of the repetitions' means), p99 (the medians of their 99th percentiles)}.
function desktopPlayFieldPeak(repo, out) {
  const bench = path.join(path.resolve(repo, process.env.BUILD || 'build'), 'bench', 'bench_playfield_peak');
  const file = path.join(out, 'bench_playfield_peak.json');
  const run = spawnSync(bench, ['--benchmark_min_time=0.2', `--benchmark_out=${file}`, '--benchmark_out_format=json'],
    {stdio: 'ignore', timeout: 300_000, env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
  if (run.status !== 0) throw new Error(`${bench} ended with ${run.status ?? run.signal}`);
  // Counters with nothing to count come out as NaN, which JSON has no word for.
  const text = fs.readFileSync(file, 'utf8').replace(/\bNaN\b/g, 'null');
  const medians = JSON.parse(text).benchmarks.filter((b) => b.aggregate_name === 'median');
  const found = (prefix) => {
    const median = medians.find((b) => b.name.startsWith(prefix));
    if (!median || typeof median.p99_ms !== 'number') throw new Error(`bench_playfield_peak printed no ${prefix} with its p99_ms`);
    return median;
  };
  const frame = found('BM_PeakPlayFieldFrame/'), draw = found('BM_PeakPlayFieldDraw/');
  const ms = (b) => b.real_time * {ns: 1e-6, us: 1e-3, ms: 1}[b.time_unit];
  return {mean: ms(frame) + ms(draw), p99: frame.p99_ms + draw.p99_ms};
}

main().catch((error) => {
  console.error(`web-bench: ${error && error.stack || error}`);
  process.exit(1);
});
