#pragma once
// The play field's things as a run holds them: the service controller over fake services (so that
// analytics and rewarded advertisements can be watched), the art and the templates at their paths,
// the three pools and a creature, each made the way the scene makes them.
#include <memory>
#include <string>
#include <vector>

#include "content/art/register_art.h"
#include "content/scenes/playfield_templates.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/core/resources.h"
#include "playfield/player/player.h"
#include "playfield/pools/booster_pool.h"
#include "playfield/pools/effect_pool.h"
#include "playfield/pools/monster_pool.h"
#include "services/service_scene.h"

namespace playfield_test {

class FieldThingsFixture : public services_test::ServiceScene {
protected:
    explicit FieldThingsFixture(
        game::services::MasterControlState state = game::services::MasterControlState::AdsProduction,
        testing_support::FakeAds::Mode adsMode = testing_support::FakeAds::Mode::WatchThrough) {
        content::art::RegisterArt();
        content::scenes::RegisterPlayfieldTemplates();
        ads->mode = adsMode;
        control = Build(state);
        analytics->WaitForCheck();
        monsterTemplate = platform::Resources::Load<platform::ObjectTemplate>(content::scenes::MonsterTemplatePath());
        platform::BuildScope build;
        monsterPool = platform::GameObject::Create("MonsterPool")->AddComponent<game::playfield::MonsterPool>();
        boosterPool = platform::GameObject::Create("BoosterPool")->AddComponent<game::playfield::BoosterPool>();
        for (std::size_t i = 0; i < boosterPool->boosters.size(); ++i)
            boosterPool->boosters[i] = platform::Resources::Load<platform::ObjectTemplate>(
                content::scenes::BoosterTemplatePath(static_cast<game::rules::BoosterType>(i)));
        effectPool = platform::GameObject::Create("EffectPool")->AddComponent<game::playfield::EffectPool>();
        player = platform::GameObject::Create("Player")->AddComponent<game::playfield::Player>();
    }

    // Analytics events of that name sent so far.
    std::vector<testing_support::FakeAnalytics::Event> EventsNamed(const std::string& name) const {
        std::vector<testing_support::FakeAnalytics::Event> found;
        for (auto& event : analytics->events())
            if (event.name == name) found.push_back(event);
        return found;
    }

    game::services::MasterControl* control = nullptr;
    std::shared_ptr<platform::ObjectTemplate> monsterTemplate;
    game::playfield::MonsterPool* monsterPool = nullptr;
    game::playfield::BoosterPool* boosterPool = nullptr;
    game::playfield::EffectPool* effectPool = nullptr;
    game::playfield::Player* player = nullptr;
};

}  // namespace playfield_test
