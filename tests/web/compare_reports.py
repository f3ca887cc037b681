#!/usr/bin/env python3
"""Compares two run reports (JSON lines, one a run) field for field, but for the longest-frame
fields, which are wall-clock time: the same seed must give the same runs on every target. Prints,
for each run, "same" or the first field that differs; exits 1 when any run differs or one report
has runs the other lacks.

    compare_reports.py DESKTOP.jsonl PAGE.jsonl [--names desktop,page]"""
import argparse
import json
import sys

WALL_CLOCK_PREFIX = "longest"  # longestFrameMs, longestCaptureFrameMs


def first_difference(expected, actual, where=""):
    """The path of the first differing value and the two values, or None when they agree."""
    if isinstance(expected, dict) and isinstance(actual, dict):
        for key in list(expected) + [k for k in actual if k not in expected]:
            if not where and key.startswith(WALL_CLOCK_PREFIX):
                continue
            path = f"{where}.{key}" if where else key
            if key not in actual or key not in expected:
                return path, expected.get(key, "(missing)"), actual.get(key, "(missing)")
            found = first_difference(expected[key], actual[key], path)
            if found:
                return found
        return None
    if isinstance(expected, list) and isinstance(actual, list):
        for i, (a, b) in enumerate(zip(expected, actual)):
            found = first_difference(a, b, f"{where}[{i}]")
            if found:
                return found
        if len(expected) != len(actual):
            return f"{where} (length)", len(expected), len(actual)
        return None
    if type(expected) is not type(actual) or expected != actual:
        return where, expected, actual
    return None


def read_runs(file):
    with open(file, encoding="utf-8") as lines:
        return [json.loads(line) for line in lines if line.strip()]


def compare(expected_runs, actual_runs, names):
    """Lines telling how each run compares, and whether all agree."""
    lines, agree = [], True
    for i in range(max(len(expected_runs), len(actual_runs))):
        if i >= len(actual_runs) or i >= len(expected_runs):
            lines.append(f"run {i + 1}: only in the {names[0] if i < len(expected_runs) else names[1]} report")
            agree = False
            continue
        found = first_difference(expected_runs[i], actual_runs[i])
        if found:
            path, a, b = found
            lines.append(f"run {i + 1}: differs first at {path}: {names[0]} {json.dumps(a)}, {names[1]} {json.dumps(b)}")
            agree = False
        else:
            lines.append(f"run {i + 1}: same")
    return lines, agree


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("expected")
    parser.add_argument("actual")
    parser.add_argument("--names", default="desktop,page", help="what the two reports are called in the output")
    args = parser.parse_args()
    lines, agree = compare(read_runs(args.expected), read_runs(args.actual), args.names.split(",", 1))
    print("\n".join(lines))
    return 0 if agree else 1


if __name__ == "__main__":
    sys.exit(main())
