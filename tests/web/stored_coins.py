#!/usr/bin/env python3
"""Prints the coin balance held by the settings file in FOLDER (a copy of what the page kept), or
"none" when there is no usable record: the same reading the desktop's fault trials make."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "faults"))
import faultlib  # noqa: E402


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: stored_coins.py FOLDER")
    coins = faultlib.coins(faultlib.read_settings(sys.argv[1]))
    print("none" if coins is None else coins)


if __name__ == "__main__":
    main()
