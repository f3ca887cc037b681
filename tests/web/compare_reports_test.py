#!/usr/bin/env python3
"""compare_reports.py: which field it names first, what it ignores, and its exit code."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import compare_reports  # noqa: E402

RUN = {"seed": 7, "run": 1, "highestLevel": 9, "seconds": 182.083,
       "boostersClaimed": {"LifeBooster": 1, "Chest": 2}, "longestFrameMs": 9.13, "longestCaptureFrameMs": 177.48,
       "levelTimeline": [[0.517, 1], [0.533, 3]]}


def changed(**fields):
    run = json.loads(json.dumps(RUN))
    for path, value in fields.items():
        *parents, last = path.split("__")
        target = run
        for key in parents:
            target = target[int(key)] if isinstance(target, list) else target[key]
        if value is KeyError:
            del target[last]
        elif isinstance(target, list):
            target[int(last)] = value
        else:
            target[last] = value
    return run


class FirstDifference(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("the same run", changed(), None),
            ("wall-clock fields differ", changed(longestFrameMs=99.0, longestCaptureFrameMs=0.0), None),
            ("a top-level figure", changed(highestLevel=10, seconds=1.0), ("highestLevel", 9, 10)),
            ("a nested count", changed(boostersClaimed__Chest=3), ("boostersClaimed.Chest", 2, 3)),
            ("inside the timeline", changed(levelTimeline__1__0=0.55), ("levelTimeline[1][0]", 0.533, 0.55)),
            ("a longer timeline", RUN | {"levelTimeline": [[0.517, 1], [0.533, 3], [9.0, 4]]},
             ("levelTimeline (length)", 2, 3)),
            ("a field missing from the page", changed(seconds=KeyError), ("seconds", 182.083, "(missing)")),
            ("a field only the page has", changed(extra=1), ("extra", "(missing)", 1)),
            ("a whole number written as a fraction", changed(highestLevel=9.0), ("highestLevel", 9, 9.0)),
        ]
        for name, page, expected in cases:
            with self.subTest(name):
                self.assertEqual(compare_reports.first_difference(RUN, page), expected)

    def test_runs_only_one_report_has(self):
        lines, agree = compare_reports.compare([RUN], [RUN, RUN], ["desktop", "page"])
        self.assertFalse(agree)
        self.assertEqual(lines, ["run 1: same", "run 2: only in the page report"])


class CommandLine(unittest.TestCase):
    def run_on(self, desktop, page):
        with tempfile.TemporaryDirectory() as folder:
            files = []
            for name, runs in (("desktop", desktop), ("page", page)):
                file = pathlib.Path(folder) / f"{name}.jsonl"
                file.write_text("".join(json.dumps(run) + "\n" for run in runs))
                files.append(str(file))
            script = pathlib.Path(compare_reports.__file__)
            return subprocess.run([sys.executable, str(script), *files], capture_output=True, text=True)

    def test_exit_codes_and_lines(self):
        same = self.run_on([RUN, RUN], [RUN, changed(longestFrameMs=1.0)])
        self.assertEqual((same.returncode, same.stdout), (0, "run 1: same\nrun 2: same\n"))
        other = self.run_on([RUN, RUN], [RUN, changed(highestLevel=12)])
        self.assertEqual(other.returncode, 1)
        self.assertIn("run 2: differs first at highestLevel: desktop 9, page 12", other.stdout)


if __name__ == "__main__":
    unittest.main()
