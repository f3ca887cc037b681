#!/usr/bin/env python3
"""Signal trials on real runs of the program: a log read through a pipe that closes after its first
line (`| head -1`) must not stop the game, which plays its runs to the end; SIGHUP ends a run as
SIGTERM does (exit 0, the temporary data folder removed); and the folder a run killed with -9 left
behind is removed by the next unattended start.

Usage: signal_trials.py. Prints "signal trials: N trials, F failed" and exits non-zero on any failure."""
import pathlib
import re
import signal
import subprocess
import sys
import tempfile
import time

import faultlib

DATA_FOLDER_LINE = re.compile(r"data folder (\S+): a fresh one")
# Long enough that a signal always lands mid-run.
LONG_RUNS = 1000


def closed_log_pipe():
    with tempfile.TemporaryDirectory(prefix="le-signal-") as folder:
        report = pathlib.Path(folder) / "runs.jsonl"
        game = subprocess.Popen([str(faultlib.program()), *faultlib.AUTOPLAY, "--runs", "1", "--seed", "7",
                                 "--data-dir", folder, "--report", str(report)],
                                env=faultlib.environment(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT)
        game.stdout.readline()
        game.stdout.close()
        code = game.wait(timeout=120)
        played = report.read_text().count("\n") if report.exists() else 0
        failures = [] if code == 0 else [f"exited {code}"]
        if played != 1:
            failures.append(f"reported {played} runs, not 1")
        return failures


def started_run(log):
    """A bot run on a temporary data folder, once it says which; (process, folder)."""
    game = subprocess.Popen([str(faultlib.program()), *faultlib.AUTOPLAY, "--runs", str(LONG_RUNS)],
                            env=faultlib.environment(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=log)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        found = DATA_FOLDER_LINE.search(pathlib.Path(log.name).read_text(errors="replace"))
        if found:
            time.sleep(0.5)  # into the play
            return game, pathlib.Path(found.group(1))
        time.sleep(0.05)
    game.kill()
    raise SystemExit("signal trials: a run never said its data folder")


def ended_by(stop):
    with tempfile.NamedTemporaryFile("w", prefix="le-signal-", suffix=".log") as log:
        game, folder = started_run(log)
        game.send_signal(stop)
        code = game.wait(timeout=60)
        failures = [] if code == 0 else [f"exited {code}"]
        if folder.exists():
            failures.append(f"left {folder}")
        return failures


def killed_runs_folder_is_removed_next_time():
    with tempfile.NamedTemporaryFile("w", prefix="le-signal-", suffix=".log") as log:
        game, folder = started_run(log)
        game.send_signal(signal.SIGKILL)
        game.wait()
    if not folder.exists():
        return [f"the killed run's {folder} was gone before the next start"]
    code, _ = faultlib.run_unattended("--runs", 1, "--seed", 1)
    failures = [] if code == 0 else [f"the next start exited {code}"]
    if folder.exists():
        failures.append(f"the next start left {folder}")
    return failures


TRIALS = [
    ("a closed log pipe", closed_log_pipe),
    ("SIGTERM", lambda: ended_by(signal.SIGTERM)),
    ("SIGHUP", lambda: ended_by(signal.SIGHUP)),
    ("kill -9, then a start", killed_runs_folder_is_removed_next_time),
]


def main():
    failed = 0
    for name, trial in TRIALS:
        failures = trial()
        if failures:
            failed += 1
            print(f"{name}: " + "; ".join(failures), file=sys.stderr)
    print(f"signal trials: {len(TRIALS)} trials, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
