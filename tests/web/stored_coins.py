#!/usr/bin/env python3
"""Prints the coin balance held by the settings file in FOLDER (a copy of what the page kept), or
"none" when there is no usable record: the same reading the desktop's fault trials make."""
import pathlib
import sqlite3
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "faults"))
import faultlib  # noqa: E402


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: stored_coins.py FOLDER")
    folder = pathlib.Path(sys.argv[1])
    # The copy may hold a write-ahead log without the index a read-only reader needs: a writable
    # connection on the copy folds the log into the file first.
    if (folder / faultlib.SETTINGS_FILE).exists():
        db = sqlite3.connect(folder / faultlib.SETTINGS_FILE)
        db.execute("PRAGMA schema_version")
        db.close()
    coins = faultlib.coins(faultlib.read_settings(folder))
    print("none" if coins is None else coins)


if __name__ == "__main__":
    main()
