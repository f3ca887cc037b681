"""What the fault trials share: starting the real program on a data folder of its own, reading its
settings file from outside, and judging its log."""
import json
import os
import pathlib
import re
import shutil
import sqlite3
import subprocess
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]
SETTINGS_FILE = "prefs.sqlite3"
COMPANIONS = ("-wal", "-shm")
COINS_KEY = "KeyUtils.PlayerData"
COINS_MEMBER = "0"
# A run of the bot that ends by itself: the trials never depend on how long it takes.
AUTOPLAY = ["--headless", "--autoplay"]
PROBLEM_LINE = re.compile(r"\[(warning|error|critical)\]")
SUMMARY_LINE = re.compile(r"autoplay demo finished: .*?(\d+) coins")


def program():
    """The game built in BUILD (default build/), as `make` builds it."""
    build = pathlib.Path(os.environ.get("BUILD", REPO / "build"))
    path = build / "app" / "level-eater"
    if not path.is_file():
        raise SystemExit(f"{path} is missing: build the game first (make build)")
    return path


def environment():
    env = dict(os.environ)
    env.update(SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    # Never a real display: a trial must not open a window on the developer's desktop.
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def command(data_dir, *extra):
    return [str(program()), *AUTOPLAY, "--data-dir", str(data_dir), *map(str, extra)]


def finished(argv, timeout):
    """Runs `argv` to its end; (exit code, log)."""
    result = subprocess.run(argv, env=environment(), capture_output=True, timeout=timeout, stdin=subprocess.DEVNULL)
    return result.returncode, result.stderr.decode("utf-8", "replace") + result.stdout.decode("utf-8", "replace")


def run(data_dir, *extra, timeout=120, wrap=()):
    """Runs the game to its end; (exit code, log). `wrap` goes before the program (a namespace)."""
    return finished([*wrap, *command(data_dir, *extra)], timeout)


def run_unattended(*extra, timeout=120):
    """A bot run on the temporary data folder it makes itself; (exit code, log)."""
    return finished([str(program()), *AUTOPLAY, *map(str, extra)], timeout)


def problems(log):
    """The log's warnings and errors."""
    return [line for line in log.splitlines() if PROBLEM_LINE.search(line)]


def coins_in_summary(log):
    found = SUMMARY_LINE.search(log)
    return int(found.group(1)) if found else None


def scratch_folder(prefix):
    return pathlib.Path(tempfile.mkdtemp(prefix=f"le-{prefix}-"))


def copy_settings(src_dir, dst_dir):
    """The settings file and its companions, as a crash left them."""
    for suffix in ("", *COMPANIONS):
        source = pathlib.Path(src_dir) / (SETTINGS_FILE + suffix)
        if source.exists():
            shutil.copyfile(source, pathlib.Path(dst_dir) / source.name)


def read_settings(data_dir):
    """Every stored (key, value) with the value's SQLite type, through a read-only connection."""
    file = pathlib.Path(data_dir) / SETTINGS_FILE
    if not file.exists():  # a program killed before it made its store had stored nothing
        return {}
    db = sqlite3.connect(f"file:{file}?mode=ro", uri=True, timeout=5)
    try:
        db.text_factory = bytes
        rows = db.execute("SELECT key, typeof(value), value FROM settings").fetchall()
        return {key.decode("utf-8", "replace"): (kind.decode(), value) for key, kind, value in rows}
    finally:
        db.close()


def integrity(data_dir):
    """SQLite's own verdict on the settings file, checked on a copy so that nothing here recovers the
    original's journal before the game does."""
    with tempfile.TemporaryDirectory(prefix="le-check-") as copy:
        copy_settings(data_dir, copy)
        db = sqlite3.connect(pathlib.Path(copy) / SETTINGS_FILE)
        try:
            return "\n".join(row[0] for row in db.execute("PRAGMA integrity_check"))
        finally:
            db.close()


def coins(settings):
    """The coin balance in a settings snapshot; None when there is no usable record."""
    entry = settings.get(COINS_KEY)
    if entry is None or entry[0] != "text":
        return None
    try:
        return int(json.loads(entry[1])[COINS_MEMBER])
    except (ValueError, KeyError, TypeError):
        return None


def moved_aside(data_dir):
    return sorted(p.name for p in pathlib.Path(data_dir).iterdir() if ".corrupt-" in p.name)
