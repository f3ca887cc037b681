#!/usr/bin/env node
// The page's figures against the desktop's, measured in the same run (absolute times drift on
// these shared machines; the ratios much less):
//   - navigation to the loading screen (goal ≤ 1.5 s) and to the home screen (goal ≤ 1.5 × the
//     desktop's headless start to home), medians of fresh visits;
//   - the play field's frame in the page (the bot playing at the page's own pace) against the
//     desktop's bench_playfield_peak (frame and draw);
//   - the longest frame and the frames over 16.7 ms in the bot's three runs on the fixed step (the
//     count as the page tells it: {"frames", "over16ms", "longestMs"} in a "frames" event);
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
    report('navigation to the home screen', `${visits.home.toFixed(3)} s, desktop headless ${visits.desktopHome.toFixed(3)} s`,
      visits.home / visits.desktopHome / HOME_GOAL_RATIO, `of the goal ${HOME_GOAL_RATIO} × desktop (page/desktop ${(visits.home / visits.desktopHome).toFixed(2)})`);

    const browser = await launchChromium(chromium);
    try {
      const field = await playFieldFrames(browser, server.origin, out);
      const desktop = desktopPlayFieldPeak(REPO, out);
      report('play-field frame in the page (bot, 99th percentile)', `${field.p99.toFixed(2)} ms over ${field.count} frames (median ${field.median.toFixed(2)}, longest ${field.longest.toFixed(2)})`,
        field.p99 / desktop, `page/desktop: bench_playfield_peak frame + draw ${desktop.toFixed(3)} ms`);
      report('play field at the page\'s pace: frames over 16.7 ms', `${field.over} of ${field.count}`, field.over / field.count, 'share');

      const autoplay = await playAutoplay({browser, origin: server.origin, shots: out, work: out, limitSeconds: 420, name: 'bench-autoplay'});
      const longest = Math.max(...autoplay.reports.map((line) => JSON.parse(line).longestFrameMs));
      report('3-run autoplay on the fixed step: longest frame (the report)', `${longest.toFixed(2)} ms`, longest / FRAME_BUDGET_MS,
        `of ${FRAME_BUDGET_MS.toFixed(1)} ms; ${autoplay.seconds.toFixed(1)} s for the three runs`);
      // An animation frame there runs many engine frames on purpose: only the page can count the
      // engine frames that went over.
      const counted = autoplay.frameCount;
      if (counted) {
        report('3-run autoplay: frames over 16.7 ms', `${counted.over16ms} of ${counted.frames} (longest ${counted.longestMs} ms)`,
          counted.over16ms / counted.frames, 'share');
      } else {
        console.log('web-bench: 3-run autoplay: frames over 16.7 ms: not counted (the page tells no "frames" event)');
      }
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
  const loading = [], home = [], desktopHome = [];
  for (let i = 0; i < visits; i++) {
    desktopHome.push(await desktopSecondsToHome(program));
    const browser = await launchChromium(chromium);
    try {
      const game = await GamePage.open(browser, out);
      await game.navigate(origin + '/index.html');
      await game.waitFor('the home screen', () => game.count(HOME_LINE) >= 1, 120);
      // The page says "loading" after the frame that first showed the loading screen; the home
      // screen is timed at its scene's load, the line the desktop's start is timed to.
      loading.push((await game.pageTimeOfState('loading')) / 1000);
      home.push((await game.pageTimeOf(HOME_LINE)) / 1000);
      if (i === 0) game.writeLog(path.join(out, 'visit-console.txt'));
    } finally {
      await browser.close();
    }
  }
  console.log(`web-bench: visits: loading ${loading.map((s) => s.toFixed(3)).join(' ')} s; home ${home.map((s) => s.toFixed(3)).join(' ')} s; desktop home ${desktopHome.map((s) => s.toFixed(3)).join(' ')} s`);
  return {loading: median(loading), home: median(home), desktopHome: median(desktopHome)};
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

// bench_playfield_peak's medians of the peak frame and of its drawing, in milliseconds, added up.
function desktopPlayFieldPeak(repo, out) {
  const bench = path.join(path.resolve(repo, process.env.BUILD || 'build'), 'bench', 'bench_playfield_peak');
  const file = path.join(out, 'bench_playfield_peak.json');
  const run = spawnSync(bench, ['--benchmark_min_time=0.2', `--benchmark_out=${file}`, '--benchmark_out_format=json'],
    {stdio: 'ignore', timeout: 300_000, env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}});
  if (run.status !== 0) throw new Error(`${bench} ended with ${run.status ?? run.signal}`);
  // Counters with nothing to count come out as NaN, which JSON has no word for.
  const text = fs.readFileSync(file, 'utf8').replace(/\bNaN\b/g, 'null');
  const medians = JSON.parse(text).benchmarks.filter((b) => b.aggregate_name === 'median');
  const ms = (prefix) => {
    const found = medians.find((b) => b.name.startsWith(prefix));
    if (!found) throw new Error(`bench_playfield_peak printed no ${prefix}`);
    return found.real_time * {ns: 1e-6, us: 1e-3, ms: 1}[found.time_unit];
  };
  return ms('BM_PeakPlayFieldFrame/') + ms('BM_PeakPlayFieldDraw/');
}

main().catch((error) => {
  console.error(`web-bench: ${error && error.stack || error}`);
  process.exit(1);
});
