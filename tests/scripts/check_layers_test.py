#!/usr/bin/env python3
"""Tests of scripts/check-layers: it passes on the real tree and names each bad include it plants."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

REPO = pathlib.Path(__file__).resolve().parents[2]
CHECK = REPO / "scripts" / "check-layers"


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_the_real_tree_keeps_its_layers(self):
        result = run_check(REPO)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_include_is_judged_by_the_layer_order(self):
        # (file, include line, allowed)
        cases = [
            ("src/rules/game_constant.cpp", '#include "playfield/camera_controller.h"', False),
            ("src/framework/catalogue.h", '#include "rules/booster_type.h"', False),
            ("src/framework/catalogue.cpp", "#include <rules/game_level_datas.h>", False),
            ("src/save/country_record.h", '#  include "leaderboard/country.h"', False),
            ("src/audio/sound_manager.cpp", '#include "services/master_control.h"', False),
            ("src/services/tracking.cpp", '#include "leaderboard/rank_view_datas.h"', False),
            ("src/platform/core/object.h", '#include "framework/message_system.h"', False),
            ("src/platform/ui/canvas.h", '#include "content/art/canvas.h"', False),
            ("src/platform/audio/audio_output.cpp", '#include "platform/backend/sdl/sdl_audio_output.h"', False),
            ("src/platform/ui/input_field.cpp", '#include "platform/backend/sdl/sdl_backend.h"', False),
            ("src/platform/backend/sdl/sdl_painter.cpp", '#include "platform/backend/headless/surface_painter.h"',
             False),
            ("src/services/network_probe.cpp", "#include <curl/curl.h>", False),
            ("src/save/store.cpp", "#include <SQLiteCpp/Database.h>", False),
            ("src/save/store.cpp", "#include <sqlite3.h>", False),
            ("src/playfield/player.cpp", "#include <box2d/box2d.h>", False),
            ("src/content/scenes/first_scene.cpp", "#include <SDL2/SDL.h>", False),
            ("app/main.cpp", "#include <SDL.h>", False),
            ("src/rules/game_constant.cpp", '#include "save/player_save_load_data.h"', True),
            ("src/playfield/camera_controller.h", '#include "rules/play_field_view.h"', True),
            ("src/content/boot.cpp", '#include "services/master_control.h"', True),
            ("app/program.cpp", '#include "content/boot.h"', True),
            ("src/platform/backend/sdl/sdl_backend.cpp", "#include <SDL.h>", True),
            ("src/platform/storage/sqlite_settings_store.cpp", "#include <SQLiteCpp/Database.h>", True),
            ("src/platform/ui/canvas.h", '#include "platform/render/renderer.h"', True),
            ("src/platform/backend/headless/surface_painter.cpp", '#include "platform/backend/sdl/sdl_painter.h"',
             True),
            ("src/platform/backend/sdl/sdl_backend.cpp", '#include "platform/ui/text_input.h"', True),
            ("src/audio/music_manager.cpp", '#include "audio/music_type.h"', True),
            ("src/audio/music_manager.cpp", "#include <fmt/format.h>", True),
            ("tests/platform/backend/sdl/sdl_backend_test.cpp", "#include <SDL.h>", True),
            ("tools/leaderboard_tool.cpp", '#include "content/rank_datas.h"', True),
        ]
        for file, include, allowed in cases:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as root:
                path = pathlib.Path(root) / file
                path.parent.mkdir(parents=True)
                path.write_text(f"#pragma once\n{include}\n")
                (pathlib.Path(root) / "src").mkdir(exist_ok=True)
                result = run_check(root)
                if allowed:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertEqual(result.returncode, 1)
                    target = include.split("include", 1)[1].strip()
                    self.assertIn(f"{file}:2: includes {target}", result.stderr)

    def test_a_folder_outside_the_order_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            path = pathlib.Path(root) / "src" / "minigame" / "board.cpp"
            path.parent.mkdir(parents=True)
            path.write_text('#include "platform/core/object.h"\n')
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertIn("src/minigame/board.cpp: src/minigame has no place in the layer order", result.stderr)

    def test_a_bad_include_planted_in_a_copy_of_the_tree_is_found(self):
        with tempfile.TemporaryDirectory() as root:
            subprocess.run(["cp", "-r", str(REPO / "src"), str(REPO / "app"), root], check=True)
            copy = pathlib.Path(root)
            header = copy / "src" / "save" / "key_utils.h"
            header.write_text(header.read_text() + '#include "services/master_control.h"\n')
            result = run_check(copy)
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, r'src/save/key_utils\.h:\d+: includes "services/master_control\.h": '
                             r"save may not include services")


if __name__ == "__main__":
    unittest.main()
