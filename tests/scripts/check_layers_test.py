#!/usr/bin/env python3
"""Tests of scripts/check-layers: it passes on the real tree and names each bad include it plants, between
layers and between the rooms of a layer."""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]
CHECK = REPO / "scripts" / "check-layers"


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


def check_tree(files):
    """The check's result on a tree of just these files (path: text)."""
    with tempfile.TemporaryDirectory() as root:
        for file, text in files.items():
            path = pathlib.Path(root) / file
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        (pathlib.Path(root) / "src").mkdir(exist_ok=True)
        return run_check(root)


class CheckLayersTest(unittest.TestCase):
    def assert_judged(self, cases):
        """Each case (file, include line, what the check says against it, or None when it is allowed)
        planted alone in a tree."""
        for file, include, reason in cases:
            with self.subTest(file=file, include=include):
                result = check_tree({file: f"#pragma once\n{include}\n"})
                if reason is None:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertEqual(result.returncode, 1)
                    target = include.split("include", 1)[1].strip()
                    self.assertIn(f"{file}:2: includes {target}: {reason}", result.stderr)

    def test_the_real_tree_keeps_its_layers(self):
        result = run_check(REPO)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_include_is_judged_by_the_layer_order(self):
        wrapped = "only src/platform may include the libraries it wraps"
        game_header = "src/platform may not include a game header"
        self.assert_judged([
            ("src/rules/game_constant.cpp", '#include "playfield/camera_controller.h"',
             "rules may not include playfield, a layer above it"),
            ("src/framework/catalogue.h", '#include "rules/booster_type.h"',
             "framework may not include rules, a layer above it"),
            ("src/framework/catalogue.cpp", "#include <rules/game_level_datas.h>",
             "framework may not include rules, a layer above it"),
            ("src/save/country_record.h", '#  include "leaderboard/country.h"',
             "save may not include leaderboard, a layer above it"),
            ("src/audio/sound_manager.cpp", '#include "services/master_control.h"',
             "audio may not include services, a layer beside it"),
            ("src/services/tracking.cpp", '#include "leaderboard/rank_view_datas.h"',
             "services may not include leaderboard, a layer beside it"),
            ("src/platform/core/object.h", '#include "framework/message_system.h"', game_header),
            ("src/platform/ui/canvas.h", '#include "content/art/canvas.h"', game_header),
            ("src/services/network_probe.cpp", "#include <curl/curl.h>", wrapped),
            ("src/save/store.cpp", "#include <SQLiteCpp/Database.h>", wrapped),
            ("src/save/store.cpp", "#include <sqlite3.h>", wrapped),
            ("src/playfield/player.cpp", "#include <box2d/box2d.h>", wrapped),
            ("src/content/scenes/first_scene.cpp", "#include <SDL2/SDL.h>", wrapped),
            ("app/main.cpp", "#include <SDL.h>", wrapped),
            ("src/rules/game_constant.cpp", '#include "save/player_save_load_data.h"', None),
            ("src/playfield/camera_controller.h", '#include "rules/play_field_view.h"', None),
            ("src/content/boot.cpp", '#include "services/master_control.h"', None),
            ("app/program.cpp", '#include "content/boot.h"', None),
            ("src/platform/backend/sdl/sdl_backend.cpp", "#include <SDL.h>", None),
            ("src/platform/storage/sqlite_settings_store.cpp", "#include <SQLiteCpp/Database.h>", None),
            ("src/audio/music_manager.cpp", '#include "audio/music_type.h"', None),
            ("src/audio/music_manager.cpp", "#include <fmt/format.h>", None),
            ("tests/platform/backend/sdl/sdl_backend_test.cpp", "#include <SDL.h>", None),
            ("tools/leaderboard_tool.cpp", '#include "content/rank_datas.h"', None),
        ])

    def test_each_include_inside_a_layer_is_judged_by_its_room_order(self):
        self.assert_judged([
            ("src/platform/core/world.cpp", '#include "platform/render/renderer.h"',
             "src/platform/core may not include src/platform/render, a room above it"),
            ("src/platform/audio/audio_mixer.cpp", '#include "platform/input/input.h"',
             "src/platform/audio may not include src/platform/input, a room beside it"),
            # Only a backend includes a backend's header, and the SDL one does not include the headless one.
            ("src/platform/audio/audio_output.cpp", '#include "platform/backend/sdl/sdl_audio_output.h"',
             "src/platform/audio may not include src/platform/backend/sdl, a room above it"),
            ("src/platform/replay/replay_file.cpp", '#include "platform/backend/headless/replay_backend.h"',
             "src/platform/replay may not include src/platform/backend/headless, a room above it"),
            ("src/platform/backend/sdl/sdl_painter.cpp", '#include "platform/backend/headless/surface_painter.h"',
             "src/platform/backend/sdl may not include src/platform/backend/headless, a room above it"),
            ("src/content/autoplay/demo_bot.h", '#include "content/boot.h"',
             "src/content/autoplay may not include the files directly in src/content, a room above it"),
            ("src/playfield/camera_controller.cpp", '#include "playfield/player/player.h"',
             "the files directly in src/playfield may not include src/playfield/player, a room above it"),
            ("src/ui/hud/gameplay_ui.cpp", '#include "ui/popups/lose_popup.h"',
             "src/ui/hud may not include src/ui/popups, a room above it"),
            ("src/ui/popups/lose_popup.cpp", '#include "ui/share/share_popup.h"',
             "src/ui/popups may not include src/ui/share, a room beside it"),
            ("src/platform/ui/canvas.h", '#include "platform/render/renderer.h"', None),
            ("src/platform/backend/headless/surface_painter.cpp", '#include "platform/backend/sdl/sdl_painter.h"',
             None),
            ("src/platform/backend/sdl/sdl_backend.cpp", '#include "platform/ui/text_input.h"', None),
            ("src/content/boot.cpp", '#include "content/scenes/menu_scene.h"', None),
            ("src/content/scenes/menu_scene.cpp", '#include "content/art/art_paths.h"', None),
            ("src/playfield/player/player.cpp", '#include "playfield/camera_controller.h"', None),
            ("src/ui/popups/lose_popup.cpp", '#include "ui/hud/gameplay_ui.h"', None),
            # Peers, both ways.
            ("src/platform/core/component.h", '#include "platform/time/routine.h"', None),
            ("src/platform/time/routine.cpp", '#include "platform/core/component.h"', None),
            ("src/playfield/director/gameplay_controller.cpp", '#include "playfield/player/player.h"', None),
            ("src/playfield/player/player.cpp", '#include "playfield/director/gameplay_controller.h"',
             "src/playfield/player may not include src/playfield/director, a room above it"),
            ("src/playfield/monsters/monster.cpp", '#include "playfield/boosters/booster.h"',
             "src/playfield/monsters may not include src/playfield/boosters, a room beside it"),
        ])

    def test_a_failing_room_order_is_shown_with_the_failure(self):
        result = check_tree({"src/ui/hud/gameplay_ui.cpp": '#include "ui/popups/lose_popup.h"\n'})
        self.assertIn("the rooms of src/ui, lowest first: base -> coin_fly, hud, tutorial -> ", result.stderr)
        self.assertNotIn("the rooms of src/platform", result.stderr)

    def test_a_folder_outside_the_order_is_reported(self):
        # (file, what the check says)
        cases = [
            ("src/minigame/board.cpp", "src/minigame has no place in the layer order"),
            ("src/content/minigame/board.cpp", "src/content/minigame has no place in the room order of content"),
            ("src/platform/backend/common.h", "src/platform/backend has no place in the room order of platform"),
            ("src/ui/screen_names.h", "the files directly in src/ui have no place in the room order of ui"),
            ("src/save/records/coins.cpp", "src/save/records has no place in the room order of save"),
        ]
        for file, message in cases:
            with self.subTest(file=file):
                result = check_tree({file: '#include "platform/core/object.h"\n'})
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{file}: {message}", result.stderr)

    def test_a_bad_include_planted_in_a_copy_of_the_tree_is_found(self):
        # (file, include, what the check says)
        cases = [
            ("src/save/key_utils.h", "services/master_control.h", "save may not include services"),
            ("src/platform/core/world.cpp", "platform/ui/canvas.h",
             "src/platform/core may not include src/platform/ui, a room above it"),
            ("src/content/preparation/preparer.cpp", "content/sounds/register_sounds.h",
             "src/content/preparation may not include src/content/sounds, a room above it"),
        ]
        for file, include, reason in cases:
            with self.subTest(file=file), tempfile.TemporaryDirectory() as root:
                subprocess.run(["cp", "-r", str(REPO / "src"), str(REPO / "app"), root], check=True)
                source = pathlib.Path(root) / file
                source.write_text(source.read_text() + f'#include "{include}"\n')
                result = run_check(root)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf'{re.escape(file)}:\d+: includes "{re.escape(include)}": '
                                 rf"{re.escape(reason)}")


if __name__ == "__main__":
    unittest.main()
