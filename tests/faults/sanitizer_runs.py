#!/usr/bin/env python3
"""Whole bot runs of the sanitizer build (address and undefined behaviour): the program must end
with 0 after --runs runs (default 10), with no sanitizer report in its output."""
import argparse
import re
import shutil
import sys

import faultlib

SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    folder = faultlib.scratch_folder("sanitized-")
    code, log = faultlib.run(folder, "--runs", args.runs, "--seed", args.seed, timeout=1800)
    reports = [line for line in log.splitlines() if SANITIZER_REPORT.search(line)]
    summary = next((line for line in log.splitlines() if "autoplay demo finished" in line), "no summary")
    print(summary)
    for line in reports[:20]:
        print(line)
    shutil.rmtree(folder, ignore_errors=True)
    if code != 0 or reports:
        print(f"sanitized runs: exit code {code}, {len(reports)} sanitizer report line(s)")
        return 1
    print(f"sanitized runs: {args.runs} bot runs clean")
    return 0


if __name__ == "__main__":
    sys.exit(main())
