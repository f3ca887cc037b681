#include "content/boot.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "content/art/looks_ahead.h"
#include "content/art/register_art.h"
#include "content/first_scene.h"
#include "content/level_table.h"
#include "content/preparation/preparation_queue.h"
#include "content/rank_datas.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/playfield_templates.h"
#include "content/scenes/scene_art.h"
#include "content/sounds/register_sounds.h"
#include "platform/core/engine_reset.h"
#include "platform/core/scene.h"

namespace content {
namespace {
using game::framework::SceneName;
using preparation::PreparationQueue;

// What a window's run will need, in the order it needs it. At once: what the first frame waits for
// (the launch background and the sound effects, which the first scene loads) and the loading
// screen's small art. Held until the first frame has been shown, so as not to compete with it: the
// track (by far the longest to make, and each worker takes one job at a time), the leaderboard asset
// that the home screen builds a first board from, the other screens' art as the flow reaches them,
// and the creature's skins that the first levels show (the run's LooksAhead queues the others as
// the creature grows; where there are no worker threads, all of them: LooksAhead::FirstSkins).
std::shared_ptr<PreparationQueue> PrepareAhead() {
    art::RegisterArt();
    sounds::RegisterSounds(sounds::Hearing::Heard);
    auto queue = std::make_shared<PreparationQueue>();
    art::PrepareArt(*queue, scenes::LaunchArt());
    sounds::PrepareSoundEffects(*queue);
    art::PrepareArt(*queue, scenes::SceneArt(SceneName::Loading));
    queue->Hold();
    sounds::PrepareBackgroundMusic(*queue);
    PrepareRankViewDatas(*queue);
    for (auto scene : {SceneName::Menu, SceneName::Gameplay}) art::PrepareArt(*queue, scenes::SceneArt(scene));
    const std::set<int> firstLooks = art::LooksAhead::FirstSkins();
    art::PrepareCreatureSkins(*queue, std::vector<int>(firstLooks.begin(), firstLooks.end()));
    return queue;
}

// A headless run's: the registrations, silent, and a queue that makes nothing ahead.
std::shared_ptr<PreparationQueue> PrepareNothing() {
    art::RegisterArt();
    sounds::RegisterSounds(sounds::Hearing::Unheard);
    return std::make_shared<PreparationQueue>(0);
}

// Started by StartPreparing, until Boot hands it to the first scene.
std::shared_ptr<PreparationQueue>& Started() {
    static std::shared_ptr<PreparationQueue> queue;
    return queue;
}

// A queue that Boot never took has its workers stopped with the others.
const platform::ResetRegistration kReset{platform::ResetStage::StopWorkers, [] {
                                             if (Started()) Started()->Stop();
                                             Started() = nullptr;
                                         }};

}  // namespace

void StartPreparing() {
    if (!Started()) Started() = PrepareAhead();
}

void Boot(const BootOptions& options) {
    auto preparations = std::exchange(Started(), nullptr);
    if (options.headless) {
        if (preparations) preparations->Stop();
        preparations = PrepareNothing();
    } else if (!preparations) {
        preparations = PrepareAhead();
    }
    RegisterGameLevelDatas();
    RegisterRankViewDatas();
    scenes::RegisterPlayfieldTemplates();
    scenes::RegisterLoadingScene();
    scenes::RegisterMenuScene();
    scenes::RegisterGameplayScene();
    RegisterFirstScene(options, std::move(preparations));
    platform::SceneManager::LoadFirstScene(kFirstSceneName);
}

}  // namespace content
