#!/usr/bin/env python3
"""The whole flow in a real window under a virtual X display, played with a real mouse (xdotool):
launch, loading, home, PLAY, the start options (no thanks), a run steered by dragging until the
creature dies (each level-up choice declined), the lose popup (no thanks), the result (no thanks),
the leaderboard (close), home again. A screenshot of every screen is kept (--shots DIR), and at the
end the script checks that the flow reached the leaderboard and home, that the run's coins were
saved and that the program, closed, exits 0.

It needs Xvfb and xdotool (scripts/setup-deps installs both); without them it says so and exits 0,
skipped. The program's state is read from outside only: its debug log (scene loads, popups shown)
and its saved settings."""
import argparse
import json
import math
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "faults"))
import faultlib  # noqa: E402

WINDOW = (540, 960)
# Canvas units (1080 × 1920, origin at the centre, y up) of the buttons pressed, from their layouts.
BUTTONS = {
    "play": (0, -310),                 # menu_scene.cpp kPlayLayout: bottom-anchored at 560, 180 high
    "start no thanks": (0, -710),      # choose_start_popup_layout.cpp kNoThanksLayout
    "level-up no thanks": (0, -480),   # level_up_popup_layout.cpp kNoThanksLayout
    "lose no thanks": (0, -690),       # lose_popup_layout.cpp kNoThanksLayout
    "result no thanks": (0, -690),     # result_popup_layout.cpp kNoThanksLayout
    "leaderboard close": (480, 610),   # ranking_popup_layout.cpp kCloseLayout, at the panel's corner
}
LEADERBOARD = "RankingPopup"
NO_THANKS_DELAY = 2.0  # seconds of real time before a popup's no-thanks shows
RUN_LIMIT_SECONDS = 300


def free_display():
    """The first X display number from 93 on that no server holds."""
    number = 93
    while pathlib.Path(f"/tmp/.X11-unix/X{number}").exists() or pathlib.Path(f"/tmp/.X{number}-lock").exists():
        number += 1
    return f":{number}"


DISPLAY = free_display()


def window_point(button):
    x, y = BUTTONS[button]
    scale = WINDOW[0] / 1080
    return round(WINDOW[0] / 2 + x * scale), round(WINDOW[1] / 2 - y * scale)


class Game:
    def __init__(self, folder, shots):
        self.folder = folder
        self.shots = shots
        self.frames = folder / "frames"
        self.frames.mkdir()
        self.log_path = folder / "log.txt"
        env = faultlib.environment()
        env.update(DISPLAY=DISPLAY, SDL_VIDEODRIVER="x11")
        self.process = subprocess.Popen(
            [str(faultlib.program()), "--data-dir", str(folder / "data"), "--window", f"{WINDOW[0]}x{WINDOW[1]}",
             "--ads", "instant", "--seed", "5", "--log-level", "debug", "--screenshot-dir", str(self.frames), "--screenshot-every", "10"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=open(self.log_path, "w"))
        self.window = None
        self.shot_count = 0

    def log(self):
        return self.log_path.read_text(errors="replace")

    def wait_for(self, what, test, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise SystemExit(f"e2e: the game ended while waiting for {what}:\n{self.log()[-2000:]}")
            if test():
                return
            time.sleep(0.1)
        raise SystemExit(f"e2e: no {what} within {timeout} s:\n{self.log()[-2000:]}")

    def find_window(self):
        def found():
            result = subprocess.run(["xdotool", "search", "--name", "Level Eater"], capture_output=True, text=True,
                                    env={**os.environ, "DISPLAY": DISPLAY})
            ids = result.stdout.split()
            self.window = ids[0] if ids else None
            return self.window is not None
        self.wait_for("window", found, 30)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], check=True, env={**os.environ, "DISPLAY": DISPLAY})

    def click(self, button):
        x, y = window_point(button)
        self.xdotool("mousemove", "--window", self.window, x, y, "click", "1")
        print(f"e2e: clicked {button} at {x},{y}")

    def scenes_loaded(self, name):
        return self.log().count(f"scene '{name}' loaded")

    def shot(self, name):
        """The latest frame the game captured, kept as NN-name.png."""
        time.sleep(0.4)  # a capture of this moment lands within ten frames
        frames = sorted(self.frames.glob("frame_*.png"))
        if not frames:
            raise SystemExit("e2e: the game wrote no screenshot")
        self.shot_count += 1
        target = self.shots / f"{self.shot_count:02}-{name}.png"
        shutil.copy(frames[-1], target)
        print(f"e2e: screenshot {target}")

    def play_until_death(self):
        """Sweeps the creature over the whole field, finger down, until it dies; every level-up
        choice on the way is declined."""
        x0, y0 = WINDOW[0] // 2, WINDOW[1] // 2
        level_ups = self.shown("LevelUpPopup")
        deadline = time.monotonic() + RUN_LIMIT_SECONDS
        self.xdotool("mousemove", "--window", self.window, x0, y0, "mousedown", "1")
        started = time.monotonic()
        shots = set()
        while time.monotonic() < deadline:
            if self.shown("LosePopup"):
                self.xdotool("mouseup", "1")
                return
            if self.shown("LevelUpPopup") > level_ups:
                level_ups = self.shown("LevelUpPopup")
                self.xdotool("mouseup", "1")
                time.sleep(NO_THANKS_DELAY + 0.5)
                if "level-up" not in shots:
                    self.shot("level-up")
                    shots.add("level-up")
                self.click("level-up no thanks")
                time.sleep(0.3)
                self.xdotool("mousemove", "--window", self.window, x0, y0, "mousedown", "1")
                continue
            # The creature moves by the finger's travel: sweeping the finger across the window sweeps
            # it across the field, into the monsters crossing there.
            t = time.monotonic() - started
            self.xdotool("mousemove", "--window", self.window, int(x0 + 220 * math.sin(t * 1.3)),
                         int(y0 + 330 * math.sin(t * 0.45)))
            if t > 4 and "run" not in shots:
                self.shot("run")
                shots.add("run")
            time.sleep(0.03)
        raise SystemExit("e2e: the creature did not die within the run's time limit")

    def shown(self, popup):
        """How often the popup has opened so far."""
        return self.log().count(f"popup '{popup}' shown")


def main():
    sys.stdout.reconfigure(line_buffering=True)
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--shots", type=pathlib.Path, default=None, help="folder for the screenshots")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"e2e: SKIPPED: {tool} is not installed (scripts/setup-deps installs it)")
            return 0
    folder = pathlib.Path(tempfile.mkdtemp(prefix="le-e2e-"))
    shots = args.shots or folder / "shots"
    shots.mkdir(parents=True, exist_ok=True)
    xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-nolisten", "tcp", "-screen", "0", "1280x1200x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(1)
        game = Game(folder, shots)
        game.find_window()
        game.wait_for("home screen", lambda: game.scenes_loaded("Menu") >= 1, 60)
        time.sleep(1.5)  # the curtain lifts
        game.shot("home")
        game.click("play")
        game.wait_for("run", lambda: game.scenes_loaded("Gameplay") >= 1, 30)
        time.sleep(NO_THANKS_DELAY + 1.5)
        game.shot("start-options")
        game.click("start no thanks")
        time.sleep(0.5)
        game.play_until_death()
        time.sleep(NO_THANKS_DELAY + 0.5)
        game.shot("lose")
        game.click("lose no thanks")
        game.wait_for("result", lambda: game.shown("ResultPopup") >= 1, 10)
        time.sleep(NO_THANKS_DELAY + 0.5)
        game.shot("result")
        game.click("result no thanks")
        game.wait_for("leaderboard", lambda: game.shown(LEADERBOARD) >= 1, 10)
        time.sleep(3)  # the player's climb, on real time
        game.shot("leaderboard")
        game.click("leaderboard close")
        game.wait_for("home again", lambda: game.scenes_loaded("Menu") >= 2, 30)
        time.sleep(1.5)
        game.shot("home-again")
        game.process.send_signal(signal.SIGTERM)
        code = game.process.wait(timeout=30)
        coins = faultlib.coins(faultlib.read_settings(folder / "data"))
        problems = []
        if code != 0:
            problems.append(f"the game exited with {code}")
        if not coins:
            problems.append("no coins were saved from the run")
        print(f"e2e: {game.shot_count} screenshots in {shots}; {coins} coins saved; exit code {code}")
        for problem in problems:
            print("e2e: FAILED: " + problem)
        if problems:
            print(game.log()[-3000:])
            return 1
        print("e2e: the whole flow ran: home, run, lose, result, leaderboard, home")
        return 0
    finally:
        if game and game.process.poll() is None:
            game.process.kill()
        xvfb.terminate()


if __name__ == "__main__":
    sys.exit(main())
