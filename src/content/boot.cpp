#include "content/boot.h"

#include "content/art/register_art.h"
#include "content/level_table.h"
#include "content/rank_datas.h"
#include "content/scenes/first_scene.h"
#include "content/scenes/placeholder_scenes.h"
#include "content/sounds/register_sounds.h"
#include "platform/scene.h"

namespace content {

void Boot(const BootOptions& options) {
    art::RegisterArt();
    sounds::RegisterSounds();
    RegisterGameLevelDatas();
    RegisterRankViewDatas();
    scenes::RegisterPlaceholderScenes();
    scenes::RegisterFirstScene(options);
    platform::SceneManager::LoadFirstScene(scenes::kFirstSceneName);
}

}  // namespace content
