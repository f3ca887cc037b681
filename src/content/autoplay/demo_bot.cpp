#include "content/autoplay/demo_bot.h"

#include <cmath>

#include "content/scenes/placeholder_scenes.h"
#include "framework/custom_scene_manager.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/object_finder.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "save/player_save_load_data.h"
#include "services/master_control.h"

namespace content::autoplay {

void DemoBot::Update() {
    if (finished_) return;
    auto* flow = game::framework::CustomSceneManager::Instance();
    if (!flow) return;
    const game::framework::SceneName scene = flow->CurrentScene();
    const float now = platform::Time::unscaledTime();
    if (scene != seenScene_) {
        if (seenScene_ == game::framework::SceneName::Gameplay) {
            ++runsPlayed_;
            platform::LogInfo("autoplay: run {} of {} finished", runsPlayed_, options_.runs);
        }
        seenScene_ = scene;
        arrivedAt_ = now;
        dragging_ = false;
    }
    const float onScreen = now - arrivedAt_;
    if (scene == game::framework::SceneName::Menu && onScreen >= kLookSeconds) {
        if (runsPlayed_ >= options_.runs) {
            Finish();
            return;
        }
        // Each visit first takes the advertisement offer, then plays once it is over.
        if (!offerTaken_) {
            offerTaken_ = Press(scenes::kFreeCoinsButtonName);
            arrivedAt_ = now;
            return;
        }
        // A watched video ends with its reward; when none could be shown, the bot moves on.
        const auto* services = game::services::MasterControl::Instance();
        if (services && services->hasPendingReward() && onScreen < kOfferPatienceSeconds) return;
        if (Press(scenes::kPlayButtonName)) {
            offerTaken_ = false;
            arrivedAt_ = now;
        }
    } else if (scene == game::framework::SceneName::Gameplay) {
        HoldDrag(onScreen);
    }
}

void DemoBot::HoldDrag(float secondsInRun) {
    if (!options_.queuePointer) return;
    platform::PointerState pointer;
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    pointer.position = {width / 2 + kSweepWidthPixels * std::sin(kSweepSpeedX * secondsInRun),
                        height / 2 + kSweepHeightPixels * std::sin(kSweepSpeedY * secondsInRun)};
    pointer.down = !dragging_;
    pointer.held = true;
    dragging_ = true;
    options_.queuePointer(pointer);
}

bool DemoBot::Press(std::string_view buttonName) {
    for (auto* button : platform::FindObjectsOfType<platform::ui::Button>()) {
        if (button->gameObject().name() != buttonName || !button->IsInteractable()) continue;
        button->onClick.Invoke();
        return true;
    }
    return false;
}

void DemoBot::Finish() {
    finished_ = true;
    platform::LogInfo("autoplay demo finished: {} run(s) in {} frames, {:.1f} s of play, {} coins, seed {}",
                      runsPlayed_, platform::Time::frameCount(), platform::Time::unscaledTime(),
                      game::save::PlayerSaveLoadData().GetCoins(), options_.seed);
    if (options_.requestQuit) options_.requestQuit();
}

}  // namespace content::autoplay
