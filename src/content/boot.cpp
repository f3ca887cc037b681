#include "content/boot.h"

#include <memory>
#include <numeric>
#include <utility>
#include <vector>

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
#include "rules/game_constant.h"

namespace content {
namespace {
using game::framework::SceneName;
using preparation::PreparationQueue;

// What a window's run will need, in the order it needs it. At once: what the first frame waits for
// (the launch background and the sound effects, which the first scene loads) and the loading
// screen's small art. Held until the first frame has been shown, so as not to compete with it: the
// track (by far the longest to make, and each worker takes one job at a time), the leaderboard asset
// that the home screen builds a first board from, the other screens' art as the flow reaches them,
// and the creature's skins for the play field.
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
    std::vector<int> skins(game::rules::GameConstant::totalSkin);
    std::iota(skins.begin(), skins.end(), 1);
    art::PrepareCreatureSkins(*queue, skins);
    return queue;
}

// A headless run's: the registrations, silent, and the art that its screens load (every look of
// the field among it) made before the first frame, by workers side by side, and nothing else ahead.
// Headless frames take next to no time, so home is left a moment after it opens, and the run's
// first frame would otherwise make a tenth of a second of art itself; nobody watches a headless
// launch, and the run costs no more processor time.
std::shared_ptr<PreparationQueue> MakeScreensArtFirst() {
    art::RegisterArt();
    sounds::RegisterSounds(sounds::Hearing::Unheard);
    {
        PreparationQueue making;
        art::PrepareArt(making, scenes::LaunchArt());
        for (auto scene : {SceneName::Loading, SceneName::Menu, SceneName::Gameplay})
            art::PrepareArt(making, scenes::SceneArt(scene));
        making.WaitUntilIdle();
    }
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
        preparations = MakeScreensArtFirst();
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
