#include "content/art/looks_ahead.h"

#include <algorithm>
#include <iterator>

#include "content/art/register_art.h"
#include "content/preparation/preparer.h"
#include "playfield/monsters/monster.h"
#include "rules/game_constant.h"

namespace content::art {

using game::rules::GameConstant;

std::set<int> LooksAhead::SkinsAround(int level) {
    std::set<int> skins;
    for (int near = std::max(level - kLevelsBelow, 0); near <= level + kLevelsAbove; ++near) {
        skins.insert(GameConstant::GetSkinNumber(near));
        if (near < level) continue;
        if (const std::optional<int> boss = game::playfield::Monster::NextBossSkin(near))
            skins.insert(*boss);
        else
            skins.insert(GameConstant::skinBossIndex.begin(), GameConstant::skinBossIndex.end());
    }
    return skins;
}

std::set<int> LooksAhead::FirstSkins() {
    if (kDrawsOnlyLooksSoonSeen) return SkinsAround(0);
    std::set<int> skins;
    for (int skin = 1; skin <= GameConstant::totalSkin; ++skin) skins.insert(skin);
    return skins;
}

void LooksAhead::Update() {
    if (!kDrawsOnlyLooksSoonSeen) return;  // all drawn at launch
    const game::playfield::Player* creature = player.Get();
    if (!creature || creature->Level() == preparedFor_ || !preparation::Preparer::instance) return;
    preparedFor_ = creature->Level();
    std::vector<int> fresh;
    const std::set<int> wanted = SkinsAround(preparedFor_);
    std::set_difference(wanted.begin(), wanted.end(), queued_.begin(), queued_.end(),
                        std::back_inserter(fresh));
    if (fresh.empty()) return;
    queued_.insert(fresh.begin(), fresh.end());
    PrepareCreatureSkins(preparation::Preparer::instance->queue(), fresh);
}

}  // namespace content::art
