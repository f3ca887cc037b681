#include "content/autoplay/demo_bot.h"

#include <algorithm>
#include <fstream>

#include "content/autoplay/run_recorder.h"
#include "content/autoplay/steering.h"
#include "content/scenes/menu_scene.h"
#include "framework/custom_scene_manager.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/render/screen.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "save/key_utils.h"
#include "save/player_save_load_data.h"

namespace content::autoplay {
namespace {
using game::framework::SceneName;

platform::Vector2 ScreenSize() {
    return {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
}

bool InsideScreen(platform::Vector2 at, float border) {
    const platform::Vector2 size = ScreenSize();
    return at.x >= border && at.y >= border && at.x <= size.x - border && at.y <= size.y - border;
}

// Where the finger goes down in a run: on the creature, as near it as the screen's border allows,
// unless the interface is there (a button of the HUD would take the press, and a lift on it would
// click it: the pause button opens the settings, a booster button spends a booster); then at the
// first point clear of it on the way to the screen's middle. The drag moves the creature by the
// finger's travel, so a finger anywhere on the field steers it as well.
platform::Vector2 FingerDownPoint(platform::Vector2 creature) {
    constexpr int kSteps = 8;
    const platform::Vector2 size = ScreenSize();
    const float border = DemoBot::kFingerBorderPixels * 2;
    const platform::Vector2 near{std::clamp(creature.x, border, size.x - border),
                                 std::clamp(creature.y, border, size.y - border)};
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        const platform::Vector2 at{near.x + (size.x / 2 - near.x) * t, near.y + (size.y / 2 - near.y) * t};
        if (!platform::ui::EventSystem::RaycastAll(at)) return at;
    }
    return near;
}
}  // namespace

DemoBot::DemoBot(DemoBotOptions options)
    : options_(std::move(options)),
      popups_(options_.seed, sceneIndex_,
              [this](std::string_view buttonName) { return Click(buttonName); }) {}

void DemoBot::OnCreate() { recorder_ = gameObject().AddComponent<RunRecorder>(); }

void DemoBot::Update() {
    if (finished_) return;
    auto* flow = game::framework::CustomSceneManager::Instance();
    if (!flow) return;
    const SceneName scene = flow->CurrentScene();
    const float now = platform::Time::unscaledTime();
    sceneIndex_.Refresh();
    if (scene != seenScene_) {
        if (seenScene_ == SceneName::Gameplay) EndRun();
        if (scene == SceneName::Gameplay) StartRun();
        seenScene_ = scene;
        arrivedAt_ = now;
    }
    // A screen is there once the curtain has lifted: until then it takes no presses.
    if (flow->IsChanging()) arrivedAt_ = now;
    const float onScreen = now - arrivedAt_;
    if (scene == SceneName::Menu && !flow->IsChanging()) {
        // The bot opens nothing on the home screen: a popup over it goes first.
        if (popups_.Update(now) || onScreen < kLookSeconds) return;
        if (runsPlayed_ >= options_.runs) {
            Finish();
            return;
        }
        if (Click(scenes::kMenuPlayButton)) arrivedAt_ = now;
    } else if (scene == SceneName::Gameplay) {
        recorder_->Observe(sceneIndex_);
        if (popups_.Update(now)) {
            LiftFinger();
            return;
        }
        Play();
    }
}

void DemoBot::StartRun() {
    touching_ = false;
    popups_.BeginRun();
    recorder_->BeginRun(options_.seed, runsPlayed_ + 1);
}

void DemoBot::EndRun() {
    ++runsPlayed_;
    const RunReport report = recorder_->EndRun();
    totals_.Add(report);
    const std::string line = ToJsonLine(report);
    platform::LogInfo("autoplay: run {} of {} finished: {}", runsPlayed_, options_.runs, line);
    if (options_.reportFile.empty()) return;
    std::ofstream file(options_.reportFile, std::ios::app);
    file << line << '\n';
    if (!file) platform::LogError("autoplay: could not append the run to {}", options_.reportFile.string());
}

void DemoBot::Queue(const platform::PointerState& pointer) {
    if (options_.queuePointer) options_.queuePointer(pointer);
}

void DemoBot::Play() {
    LookAtField(view_, sceneIndex_);
    // A dead creature does not move, and a video over the game takes the screen: the finger lifts.
    if (!view_.creatureShown || recorder_->creatureDied() || platform::Input::pointerCaptured()) {
        LiftFinger();
        return;
    }
    const float pixelsPerUnit = view_.pixelsPerUnit;
    const float seconds = platform::Time::deltaTime();
    const platform::Vector2 move = SteerStep(view_, seconds);
    const platform::Vector2 next{finger_.x + move.x * pixelsPerUnit, finger_.y + move.y * pixelsPerUnit};
    if (!touching_) {
        finger_ = FingerDownPoint(view_.creatureOnScreen);
        touching_ = true;
        Queue({true, true, false, finger_});
    } else if (!InsideScreen(next, kFingerBorderPixels)) {
        touching_ = false;
        Queue({false, false, true, finger_});
    } else {
        finger_ = next;
        Queue({false, true, false, finger_});
    }
}

void DemoBot::LiftFinger() {
    // Releases a finger that is down, so calling this on many frames in a row queues one release.
    if (touching_) Queue({false, false, true, finger_});
    touching_ = false;
}

bool DemoBot::Click(std::string_view buttonName) {
    // A video over the game takes every touch until it closes.
    if (platform::Input::pointerCaptured()) return false;
    const platform::ui::Button* found = sceneIndex_.FindButton(buttonName, /*pressableOnly=*/true);
    const auto* rect = found ? found->gameObject().GetComponent<platform::ui::RectTransform>() : nullptr;
    if (!rect || !options_.queuePointer) return false;
    const platform::Vector2 centre = rect->LocalToScreenPoint(rect->rect().Center());
    Queue({true, true, false, centre});
    Queue({false, false, true, centre});
    return true;
}

void DemoBot::Finish() {
    finished_ = true;
    // Said as saved only when the settings file holds the balance: a full disk or a folder that
    // cannot be written leaves it in memory.
    const std::int32_t coins = game::save::PlayerSaveLoadData().GetCoins();
    const bool saved = platform::PlayerPrefs::IsSaved(game::save::KeyUtils::PlayerData);
    platform::LogInfo("autoplay demo finished: {}; {} frames, {:.1f} s of play, {} coins {}, seed {}",
                      totals_.SummaryLine(), platform::Time::frameCount(), platform::Time::unscaledTime(),
                      coins, saved ? "saved" : "not saved (the settings file could not be written)",
                      options_.seed);
    if (options_.requestQuit) options_.requestQuit();
}

}  // namespace content::autoplay
