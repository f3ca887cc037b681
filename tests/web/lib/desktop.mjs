// The desktop program, headless, as the browser's figures are measured against: its run report
// for a seed, and how long it takes from its start to the home screen.
import fs from 'node:fs';
import path from 'node:path';
import {spawn, spawnSync} from 'node:child_process';

export const HOME_LINE = "scene 'Menu' loaded";

// build/app/level-eater (BUILD overrides the folder), or null when it is not built.
export function desktopProgram(repo) {
  const file = path.join(path.resolve(repo, process.env.BUILD || 'build'), 'app', 'level-eater');
  return fs.existsSync(file) ? file : null;
}

function environment() {
  const env = {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'};
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  return env;
}

// The bot's runs headless on `seed`: the lines of its --report file.
export function desktopReport(program, {runs, seed, file}) {
  fs.rmSync(file, {force: true});
  const result = spawnSync(program, ['--headless', '--autoplay', '--runs', String(runs), '--seed', String(seed), '--report', file],
    {env: environment(), stdio: ['ignore', 'ignore', 'pipe'], timeout: 300_000, encoding: 'utf8'});
  if (result.status !== 0) throw new Error(`the desktop program ended with ${result.status ?? result.signal}:\n${(result.stderr || '').slice(-3000)}`);
  return fs.readFileSync(file, 'utf8').split('\n').filter(Boolean);
}

// Seconds from starting the program headless until its log says the home screen loaded.
export function desktopSecondsToHome(program) {
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    // A bound on frames, so that the program ends by itself should the signal below be missed.
    const child = spawn(program, ['--headless', '--frames', '3000'], {env: environment(), stdio: ['ignore', 'ignore', 'pipe']});
    let seen = '';
    let seconds = null;
    child.stderr.on('data', (chunk) => {
      seen += chunk;
      if (seconds === null && seen.includes(HOME_LINE)) {
        seconds = Number(process.hrtime.bigint() - started) / 1e9;
        child.kill('SIGTERM');
      }
    });
    child.on('error', reject);
    child.on('close', () => (seconds === null ? reject(new Error(`the desktop program never reached home:\n${seen.slice(-2000)}`)) : resolve(seconds)));
  });
}
