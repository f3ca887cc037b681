#!/usr/bin/env python3
"""Kill -9 trials: the bot plays on one data folder, and each trial kills the game at a random moment
of its run. After every kill the settings file must pass SQLite's integrity check and keep every key
a reader had seen committed before the kill; the next start must be clean (exit 0, no warning,
nothing moved aside) and find the same balance. (The balance itself may go down between two looks:
the bot buys upgrades with coins.)

Usage: kill_trials.py [--trials N] [--seed S]. Prints "kill -9: N trials, L lost" and exits non-zero
on any failure."""
import argparse
import random
import shutil
import signal
import subprocess
import sys
import threading
import time

import faultlib

RUNS_PER_TRIAL = 2


class CommittedWatcher:
    """Reads the settings file from outside while the game runs: the last snapshot it read holds only
    what the game had committed."""

    def __init__(self, data_dir):
        self.data_dir = data_dir
        self.last = {}
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._watch, daemon=True)
        self._thread.start()

    def _watch(self):
        while not self._stop.is_set():
            try:
                self.last = faultlib.read_settings(self.data_dir)
            except Exception:  # not made yet, or caught mid-way through its creation
                pass
            time.sleep(0.002)

    def stop(self):
        self._stop.set()
        self._thread.join()
        return self.last


def calibrate(data_dir):
    """How long an uninterrupted trial's run takes on this machine, now."""
    started = time.monotonic()
    code, log = faultlib.run(data_dir, "--runs", RUNS_PER_TRIAL, "--seed", 1)
    if code != 0:
        raise SystemExit(f"kill -9: the uninterrupted run failed (exit {code}):\n{log}")
    return time.monotonic() - started


def trial(data_dir, rng, duration, before):
    """One kill; the failures it found and whether the kill came before the run's end."""
    failures = []
    game = subprocess.Popen(faultlib.command(data_dir, "--runs", RUNS_PER_TRIAL, "--seed", rng.getrandbits(32)),
                            env=faultlib.environment(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    watcher = CommittedWatcher(data_dir)
    time.sleep(rng.uniform(0, duration))
    killed = game.poll() is None
    game.send_signal(signal.SIGKILL)
    game.wait()
    committed = watcher.stop()

    verdict = faultlib.integrity(data_dir)
    if verdict != "ok":
        return [f"integrity check: {verdict}"], killed
    after = faultlib.read_settings(data_dir)
    lost = sorted(set(committed) - set(after))
    if lost:
        failures.append(f"lost keys {lost}")
    coins_after = faultlib.coins(after)
    for seen, what in ((faultlib.coins(committed), "committed before the kill"), (before, "after the last trial")):
        if seen is not None and coins_after is None:
            failures.append(f"the balance {seen} ({what}) is gone")

    code, log = faultlib.run(data_dir, "--runs", 1, "--seed", 1)
    if code != 0:
        failures.append(f"the next start exited {code}")
    failures += [f"the next start said: {line}" for line in faultlib.problems(log)]
    aside = faultlib.moved_aside(data_dir)
    if aside:
        failures.append(f"files moved aside: {aside}")
    read = faultlib.coins_in_summary(log)
    if coins_after is not None and (read is None or read < coins_after):
        failures.append(f"the next start played with {read} coins, the file held {coins_after}")
    return failures, killed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--trials", type=int, default=100)
    parser.add_argument("--seed", type=int, default=None, help="seed of the kill moments (default: fresh)")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().getrandbits(32)
    rng = random.Random(seed)

    data_dir = faultlib.scratch_folder("kill")
    calibration = faultlib.scratch_folder("kill-calibrate")
    duration = calibrate(calibration)
    shutil.rmtree(calibration)
    lost = finished_first = 0
    coins = None
    for number in range(1, args.trials + 1):
        failures, killed = trial(data_dir, rng, duration, coins)
        finished_first += not killed
        if failures:
            lost += 1
            print(f"trial {number}: " + "; ".join(failures), file=sys.stderr)
        coins = faultlib.coins(faultlib.read_settings(data_dir))
    print(f"kill -9: {args.trials} trials, {lost} lost ({finished_first} runs ended before their kill; "
          f"kill seed {seed}, {coins} coins at the end)")
    if lost:
        print(f"kill -9: the data folder is kept at {data_dir}", file=sys.stderr)
    if lost:
        return 1
    shutil.rmtree(data_dir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
