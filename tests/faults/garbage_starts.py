#!/usr/bin/env python3
"""Garbage starts: the game starts on a settings file where one stored key holds garbage (every key
of src/save/key_utils.h against every kind of garbage), and on a damaged, empty, read-only or
foreign settings file or a data folder it cannot use. Each start must end well (exit 0, the bot's
runs played) and say at most one warning, about the key; a key that every start reads must get that
warning. Everything else is kept: the other keys' values, and the garbage itself in the key or its
backup unless a warning said it was dropped. A file that is no settings database is moved aside as it
was; one that cannot be written is left as it was and the game plays in memory.

Usage: garbage_starts.py [--quick] [--jobs N]. --quick puts each kind of garbage in the coins and in
one other key (round the keys), and runs the file cases all. Prints "garbage starts: N starts,
C crashes, F failed" and exits non-zero on any failure."""
import argparse
import concurrent.futures
import os
import pathlib
import re
import shutil
import sqlite3
import subprocess
import sys

import faultlib

KEY_HEADER = faultlib.REPO / "src" / "save" / "key_utils.h"
BACKUP_SUFFIX = ".Backup"
MEGABYTE = 1 << 20
NESTING = 100_000
INT32 = range(-(2**31), 2**31)
LARGEST_FLOAT = 3.4028234663852886e38
REVENUE_KEY = "TroasCache"
# Valid values for the keys a fresh run does not write itself, so that the trials see them kept.
SETTLED_VALUES = {"KeyUtils.PlayerCountry": '{"0":1}', "KeyUtils.PlayerName": "Tester"}
SETTLED_FLAG = 1
# Keys every start with the bot reads, so that garbage in them must be named in the log. (DidGDPR
# counts only without consent, which the baseline gives.)
READ_EVERY_START = {faultlib.COINS_KEY, "KeyUtils.SettingData", "userConsent", REVENUE_KEY}
# Keys the bot's own run changes: the revenue sum moves with every ad, a finished run adds its kills
# to the player's score on the board, and the balance only grows.
CHANGED_BY_PLAY = {REVENUE_KEY, "KeyUtils.RankingData"}


class Text(bytes):
    """Raw bytes stored as SQLite text: NULs and invalid UTF-8 that no Python str holds."""


GARBAGE = [
    ("an empty text", Text(b"")),
    ("cut-off JSON", '{"0":'),
    ("words", "fifty coins"),
    ("a JSON list", "[50]"),
    ("a JSON string", '"50"'),
    ("JSON true", "true"),
    ("a member of the wrong type", '{"0":"50","1":[1],"2":null}'),
    ("a member past 64 bits", '{"0":99999999999999999999}'),
    ("a member past the floats", '{"0":1e300}'),
    ("a negative member", '{"0":-50}'),
    ("a member below 32 bits", '{"0":-2147483649}'),
    ("the integer 7", 7),
    ("the integer -1", -1),
    ("the largest 32-bit integer", 2**31 - 1),
    ("the smallest 32-bit integer", -(2**31)),
    ("an integer past 32 bits", 2**62),
    ("the smallest 64-bit integer", -(2**63)),
    ("the number 2.5", 2.5),
    ("the number -1e30", -1e30),
    ("a number past the floats", 1e300),
    ("a blob", b'\x00\xff{"0":1}'),
    ("1 MB of text", "x" * MEGABYTE),
    ("1 MB of valid JSON", '{"0":1,"pad":"' + "x" * MEGABYTE + '"}'),
    ("a NUL inside", Text(b'{"0":50}\x00{"0":999}')),
    ("a NUL alone", Text(b"\x00")),
    ("invalid UTF-8", Text(b"\xff\xfe\xfd")),
    ("invalid UTF-8 in JSON", Text(b'{"0":"\xc3\x28"}')),
    ("deeply nested lists", "[" * NESTING + "]" * NESTING),
    ("deeply nested objects", '{"0":' * NESTING + "1" + "}" * NESTING),
]

# Not garbage to a record: a valid one, only large, which may be read and saved again in its own form.
USABLE = {"1 MB of valid JSON"}


def stored_keys():
    """Every key the game stores, as its one list of keys names them."""
    keys = re.findall(r'static constexpr const char\* \w+ = "([^"]+)"', KEY_HEADER.read_text())
    if not keys:
        raise SystemExit(f"garbage starts: no keys found in {KEY_HEADER}")
    return keys


def flag_keys():
    """The keys the list marks as flags: any 32-bit integer is a flag's own type, only 1 sets it."""
    return set(re.findall(r'= "([^"]+)";\s*// flag', KEY_HEADER.read_text()))


FLAGS = flag_keys()


def is_a_value_of(key, label, value):
    """Whether the "garbage" is in fact a value the key may hold: the game may use it unremarked."""
    if label in USABLE:
        return True
    if key in FLAGS:
        return isinstance(value, int) and value in INT32
    if key == REVENUE_KEY:
        return isinstance(value, float) and 0 <= value <= LARGEST_FLOAT
    return False


def connect(data_dir):
    return sqlite3.connect(pathlib.Path(data_dir) / faultlib.SETTINGS_FILE, isolation_level=None)


def store(data_dir, key, value):
    db = connect(data_dir)
    try:
        parameter = "CAST(?2 AS TEXT)" if isinstance(value, Text) else "?2"
        db.execute(f"INSERT OR REPLACE INTO settings (key, value) VALUES (?1, {parameter})",
                   (key, bytes(value) if isinstance(value, Text) else value))
    finally:
        db.close()


def make_baseline(keys):
    """A data folder a real run made, with a valid value in every key a run does not fill itself."""
    folder = faultlib.scratch_folder("garbage-baseline")
    code, log = faultlib.run(folder, "--runs", 1, "--seed", 1)
    if code != 0:
        raise SystemExit(f"garbage starts: the baseline run failed (exit {code}):\n{log}")
    present = faultlib.read_settings(folder)
    for key in keys:
        if key in present or key.endswith(BACKUP_SUFFIX) or key.startswith("KeyUtils.") and key not in SETTLED_VALUES:
            continue
        store(folder, key, SETTLED_VALUES.get(key, SETTLED_FLAG))
    return folder


def fresh_copy(baseline, name):
    folder = faultlib.scratch_folder(name)
    faultlib.copy_settings(baseline, folder)
    return folder


def start(folder, wrap=()):
    code, log = faultlib.run(folder, "--runs", 1, "--seed", 1, wrap=wrap)
    failures = []
    if code != 0:
        failures.append(f"exit {code}")
    if faultlib.coins_in_summary(log) is None:
        failures.append("the bot did not finish its run")
    return code, log, failures


def kept_others(before, after, skip):
    """The failures where a key other than `skip` lost its value."""
    failures = []
    for key, value in before.items():
        if key in skip or key in CHANGED_BY_PLAY:
            continue
        if key == faultlib.COINS_KEY:
            if (faultlib.coins(after) or 0) < faultlib.coins(before):
                failures.append(f"coins went from {faultlib.coins(before)} to {faultlib.coins(after)}")
        elif after.get(key) != value:
            failures.append(f"{key} changed from {value[1][:60]!r} to {after.get(key, (None, None))[1]!r:.60}")
    return failures


def garbage_case(baseline, key, label, value):
    """One key holding one kind of garbage."""
    folder = fresh_copy(baseline, "garbage")
    store(folder, key, value)
    before = faultlib.read_settings(folder)
    garbage = before[key]
    code, log, failures = start(folder)
    if code < 0:
        return "crash", failures + [log[-2000:]], folder
    warned = faultlib.problems(log)
    if len(warned) > 1 or any(key not in line for line in warned):
        failures.append("warnings: " + " | ".join(line[:300] for line in warned))
    own_value = is_a_value_of(key, label, value)
    if key in READ_EVERY_START and not own_value and value != Text(b"") and not warned:
        failures.append("read without a word")
    after = faultlib.read_settings(folder)
    backup = key + BACKUP_SUFFIX
    # A blob is read as a text; its bytes are what must survive.
    kept = {after.get(key, (None, None))[1], after.get(backup, (None, None))[1]}
    if garbage[1] not in kept and garbage[1] != b"" and not warned and not own_value:
        failures.append("the garbage went without a word")
    failures += kept_others(before, after, {key, backup})
    verdict = faultlib.integrity(folder)
    if verdict != "ok":
        failures.append(f"integrity check: {verdict}")
    return ("failed" if failures else "ok"), failures, folder


def with_file(baseline, name, damage):
    """A copy of the baseline's settings file that `damage` changed; the folder and the bytes left."""
    folder = fresh_copy(baseline, name)
    damage(folder / faultlib.SETTINGS_FILE)
    return folder, (folder / faultlib.SETTINGS_FILE).read_bytes()


def overwrite(offset, length):
    def damage(file):
        data = bytearray(file.read_bytes())
        data[offset:offset + length] = bytes((i * 37 + 11) % 256 for i in range(length))
        file.write_bytes(bytes(data))
    return damage


def truncate(size):
    def damage(file):
        with open(file, "r+b") as handle:
            handle.truncate(size)
    return damage


def foreign(schema, row):
    def damage(file):
        file.unlink()
        db = sqlite3.connect(file, isolation_level=None)
        db.execute(schema)
        db.execute(row)
        db.close()
    return damage


def moved_aside_case(baseline, name, damage):
    """A file that is no settings database: moved aside byte for byte, and a fresh start."""
    folder, damaged = with_file(baseline, name, damage)
    code, log, failures = start(folder)
    aside = faultlib.moved_aside(folder)
    if len(aside) != 1 or (folder / aside[0]).read_bytes() != damaged:
        failures.append(f"not moved aside as it was: {aside}")
    elif faultlib.integrity(folder) != "ok":
        failures.append("the fresh file fails its integrity check")
    return code, failures, folder


def empty_file_case(baseline):
    folder, _ = with_file(baseline, "empty", truncate(0))
    code, log, failures = start(folder)
    warned = faultlib.problems(log)
    if len(warned) != 1 or "empty" not in warned[0]:
        failures.append("warnings: " + " | ".join(warned))
    if faultlib.integrity(folder) != "ok" or faultlib.coins(faultlib.read_settings(folder)) is None:
        failures.append("the empty file did not become a settings file")
    return code, failures, folder


def foreign_tables_case(baseline):
    """A database of someone else's, without our table: their rows stay, moved aside or not."""
    folder, _ = with_file(baseline, "foreign-tables",
                          foreign("CREATE TABLE notes (text)", "INSERT INTO notes VALUES ('keep me')"))
    code, log, failures = start(folder)
    survivors = [folder / name for name in (faultlib.SETTINGS_FILE, *faultlib.moved_aside(folder))]
    found = False
    for file in survivors:
        db = sqlite3.connect(f"file:{file}?mode=ro", uri=True)
        try:
            found |= db.execute("SELECT count(*) FROM notes WHERE text = 'keep me'").fetchone()[0] == 1
        except sqlite3.Error:
            pass
        finally:
            db.close()
    if not found:
        failures.append("the foreign rows are gone")
    return code, failures, folder


def read_only_mount(folder):
    """The command prefix that runs the game with `folder` mounted read-only in a namespace of its own,
    which even root cannot write through; None where mounting is refused."""
    wrap = ["unshare", "-m", "sh", "-c",
            'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0" && exec "$@"', str(folder)]
    probe = subprocess.run(wrap + ["touch", str(folder / "probe")], capture_output=True)
    if probe.returncode == 0 or (folder / "probe").exists():
        return None
    return wrap if b"Read-only" in probe.stderr else None


def read_only_wrap(folder):
    if os.geteuid() != 0:
        for path in folder.iterdir():
            path.chmod(0o444)
        folder.chmod(0o555)
        return ()
    return read_only_mount(folder)


def read_only_file_case(baseline):
    """Settings that cannot be written: the game plays with them in memory and leaves the file alone."""
    folder = fresh_copy(baseline, "read-only")
    files = {path.name: path.read_bytes() for path in folder.iterdir()}
    wrap = read_only_wrap(folder)
    if wrap is None:
        return "skipped", ["mounting read-only is refused here"], folder
    code, log, failures = start(folder, wrap)
    coins = faultlib.coins_in_summary(log)
    if coins is not None and coins < faultlib.coins(faultlib.read_settings(baseline)):
        failures.append(f"played with {coins} coins, fewer than the file holds")
    if not any("cannot be written" in line for line in faultlib.problems(log)):
        failures.append("no word that the settings cannot be saved")
    folder.chmod(0o755)
    if {path.name: path.read_bytes() for path in folder.iterdir()} != files:
        failures.append("the read-only folder changed")
    return code, failures, folder


def unusable_folder_case(name, make, says):
    """A data folder that is a file, or that cannot be written: a message that says so, and play in memory."""
    parent = faultlib.scratch_folder(name)
    folder, wrap = make(parent)
    if wrap is None:
        return "skipped", ["mounting read-only is refused here"], parent
    code, log, failures = start(folder, wrap)
    if not any(says in line and "this run only" in line for line in faultlib.problems(log)):
        failures.append(f"no word that the folder {says}: " + " | ".join(faultlib.problems(log)))
    return code, failures, parent


def folder_is_a_file(parent):
    file = parent / "data"
    file.write_text("not a folder\n")
    return file, ()


def folder_not_writable(parent):
    folder = parent / "data"
    folder.mkdir()
    return folder, read_only_wrap(folder)


def file_cases(baseline):
    """(name, function giving (exit code or "skipped", failures, folder))."""
    return [
        ("a damaged header", lambda: moved_aside_case(baseline, "header", overwrite(0, 100))),
        ("a damaged last page", lambda: moved_aside_case(baseline, "page", overwrite(-4096, 4096))),
        ("a truncated file", lambda: moved_aside_case(baseline, "truncated", truncate(4096 + 1000))),
        ("a settings table of another shape", lambda: moved_aside_case(
            baseline, "schema", foreign("CREATE TABLE settings (name TEXT, data BLOB, extra)",
                                        "INSERT INTO settings VALUES ('a', x'00', 1)"))),
        ("an empty file", lambda: empty_file_case(baseline)),
        ("a database without our table", lambda: foreign_tables_case(baseline)),
        ("a read-only file", lambda: read_only_file_case(baseline)),
        ("a data folder that is a file",
         lambda: unusable_folder_case("folder-file", folder_is_a_file, "is a file, not a folder")),
        ("a data folder that cannot be written",
         lambda: unusable_folder_case("folder-ro", folder_not_writable, "cannot be written")),
    ]


def judge_file_case(function):
    code, failures, folder = function()
    if code == "skipped":
        return "skipped", failures, folder
    if code < 0:
        return "crash", failures, folder
    return ("failed" if failures else "ok"), failures, folder


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quick", action="store_true",
                        help="each kind of garbage in the coins and one other key")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", 4)))
    args = parser.parse_args()

    keys = stored_keys()
    baseline = make_baseline(keys)
    if args.quick:
        others = [key for key in keys if key != faultlib.COINS_KEY]
        pairs = [(faultlib.COINS_KEY, label, value) for label, value in GARBAGE]
        pairs += [(others[i % len(others)], label, value) for i, (label, value) in enumerate(GARBAGE)]
    else:
        pairs = [(key, label, value) for key in keys for label, value in GARBAGE]
    jobs = {f"{key} holding {label}": (garbage_case, baseline, key, label, value)
            for key, label, value in pairs}
    jobs.update({name: (judge_file_case, function) for name, function in file_cases(baseline)})

    counts = {"ok": 0, "crash": 0, "failed": 0, "skipped": 0}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(job[0], *job[1:]): name for name, job in jobs.items()}
        for future in concurrent.futures.as_completed(futures):
            name = futures[future]
            try:
                outcome, failures, folder = future.result()
            except Exception as error:  # the trial itself broke: as much a failure as the game's
                outcome, failures, folder = "failed", [f"{type(error).__name__}: {error}"], None
            counts[outcome] += 1
            if outcome == "ok":
                shutil.rmtree(folder, ignore_errors=True)
            else:
                print(f"{outcome}: {name} ({folder}): " + "; ".join(failures), file=sys.stderr)
    started = len(jobs) - counts["skipped"]
    skipped = f", {counts['skipped']} skipped" if counts["skipped"] else ""
    print(f"garbage starts: {started} starts, {counts['crash']} crashes, {counts['failed']} failed{skipped}")
    shutil.rmtree(baseline, ignore_errors=True)
    return 1 if counts["crash"] or counts["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
