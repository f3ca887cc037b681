#include "content/boot.h"

#include "content/art/register_art.h"
#include "content/level_table.h"
#include "content/rank_datas.h"
#include "content/scenes/first_scene.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/placeholder_scenes.h"
#include "content/scenes/playfield_templates.h"
#include "content/sounds/register_sounds.h"
#include "platform/scene.h"

namespace content {

void Boot(const BootOptions& options) {
    art::RegisterArt();
    sounds::RegisterSounds();
    RegisterGameLevelDatas();
    RegisterRankViewDatas();
    scenes::RegisterPlayfieldTemplates();
    scenes::RegisterPlaceholderScenes();
    scenes::RegisterGameplayScene();
    scenes::RegisterFirstScene(options);
    platform::SceneManager::LoadFirstScene(scenes::kFirstSceneName);
}

}  // namespace content
