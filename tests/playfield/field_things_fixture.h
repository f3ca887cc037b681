#pragma once
// The play field's things as a run holds them: the service controller over fake services (so that
// analytics and rewarded advertisements can be watched), the art and the templates at their paths,
// the three pools and a creature, each made the way the scene makes them, and the field that wires
// them (with neither a director nor a camera controller), which Place hands to a monster or booster.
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
#include "playfield/boosters/booster_pool.h"
#include "playfield/monsters/monster_pool.h"
#include "playfield/player/player.h"
#include "playfield/pools/effect_pool.h"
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
        field.player = player->RefAs<game::playfield::Player>();
        field.monsterPool = monsterPool->RefAs<game::playfield::MonsterPool>();
        field.boosterPool = boosterPool->RefAs<game::playfield::BoosterPool>();
        field.effectPool = effectPool->RefAs<game::playfield::EffectPool>();
        player->field = field;
    }

    // `thing` as the director places it: wired to the field.
    template <class Thing>
    Thing* Place(Thing* thing) {
        EXPECT_NE(thing, nullptr);
        if (thing) thing->field = field;
        return thing;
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
    game::playfield::PlayField field;
};

}  // namespace playfield_test
