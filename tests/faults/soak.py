#!/usr/bin/env python3
"""The soak: the bot plays run after run, headless and at full speed, for --minutes (default 60).
Meanwhile the program's resident memory is sampled from /proc. At the end it says whether the peak
memory stayed flat after the first run (within --rss-slack-mb, default 2), the pools stayed bounded
(the copies they hold, from the run reports), runs kept finishing (none went on for over 5 minutes)
and no frame took longer than 16.7 ms. The frames that
capture the screen for a share picture are told apart: headless, they draw the whole screen in
software and encode it, which no frame of a window does; their longest is shown, not judged."""
import argparse
import json
import pathlib
import shutil
import signal
import subprocess
import sys
import time

import faultlib

FRAME_BUDGET_MS = 1000 / 60
SAMPLE_SECONDS = 1
PROGRESS_SECONDS = 300
# The longest runs take well under a minute at full speed: a longer wait means the bot is stuck.
STALL_SECONDS = 300
POOL_SLACK = 0.1


def resident_kb(pid):
    """(resident, peak resident) in kB, or None once the process is gone."""
    try:
        status = pathlib.Path(f"/proc/{pid}/status").read_text()
    except OSError:
        return None
    fields = dict(line.split(":", 1) for line in status.splitlines() if ":" in line)
    if "VmRSS" not in fields:  # ended, not yet reaped
        return None
    return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])


def reports(path):
    if not path.exists():
        return []
    return [json.loads(line) for line in path.read_text().splitlines() if line.strip()]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--minutes", type=float, default=60)
    parser.add_argument("--rss-slack-mb", type=float, default=2)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    folder = faultlib.scratch_folder("soak-")
    report = folder / "report.jsonl"
    process = subprocess.Popen(
        faultlib.command(folder / "data", "--runs", 1_000_000, "--seed", args.seed, "--report", report,
                         "--log-level", "warn"),
        env=faultlib.environment(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
        stderr=open(folder / "log.txt", "w"))
    deadline = time.monotonic() + args.minutes * 60
    peak_after_first_run = None
    peak_at_first_run = None
    started = time.monotonic()
    next_progress = started + PROGRESS_SECONDS
    report_size, last_finish, longest_wait = 0, started, 0.0
    while time.monotonic() < deadline and process.poll() is None:
        time.sleep(SAMPLE_SECONDS)
        sample = resident_kb(process.pid)
        if sample is None:
            break
        if peak_at_first_run is None:
            if reports(report):
                peak_at_first_run = sample[1]
        else:
            peak_after_first_run = sample[1]
        size = report.stat().st_size if report.exists() else 0
        if size != report_size:
            report_size, last_finish = size, time.monotonic()
        longest_wait = max(longest_wait, time.monotonic() - last_finish)
        if time.monotonic() >= next_progress:
            next_progress += PROGRESS_SECONDS
            print(f"soak: {(time.monotonic() - started) / 60:.0f} min, {len(reports(report))} runs, "
                  f"peak memory {sample[1] / 1024:.1f} MB", flush=True)
    process.send_signal(signal.SIGTERM)
    code = process.wait(timeout=60)

    runs = reports(report)
    longest = max((run.get("longestFrameMs", 0) for run in runs), default=0)
    longest_capture = max((run.get("longestCaptureFrameMs", 0) for run in runs), default=0)
    pooled = [run.get("pooledCopies") for run in runs if "pooledCopies" in run]
    growth_mb = ((peak_after_first_run or peak_at_first_run or 0) - (peak_at_first_run or 0)) / 1024
    print(f"soak: {len(runs)} runs in {args.minutes:g} min, exit code {code}")
    print(f"peak memory at the end of the first run {((peak_at_first_run or 0) / 1024):.1f} MB, "
          f"grown by {growth_mb:.2f} MB after it (allowed {args.rss_slack_mb:g})")
    if pooled:
        print(f"copies the pools hold at a run's end: first {pooled[0]}, largest {max(pooled)}, last {pooled[-1]}")
    print(f"longest frame {longest:.2f} ms (budget {FRAME_BUDGET_MS:.1f}); "
          f"longest frame capturing the screen {longest_capture:.2f} ms")
    print(f"longest wait for a run to finish {longest_wait:.0f} s")
    failures = []
    if code != 0:
        failures.append(f"the program ended with {code} (log: {folder / 'log.txt'})")
    if not runs:
        failures.append("no run finished")
    if growth_mb > args.rss_slack_mb:
        failures.append("the peak memory grew after the first run")
    # A pool grows to the most copies a run ever needed at once: it settles, so the later half of
    # the runs never needs many more than the earlier half did.
    half = len(pooled) // 2
    if half and max(pooled[half:]) > max(pooled[:half]) * (1 + POOL_SLACK):
        failures.append("the pools kept growing")
    if longest_wait > STALL_SECONDS:
        failures.append("the bot stopped finishing runs")
    if longest > FRAME_BUDGET_MS:
        failures.append("a frame took longer than its budget")
    for failure in failures:
        print("soak: " + failure)
    if not failures:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
