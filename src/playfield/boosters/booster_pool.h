#pragma once
// BoosterPool: the drifting boosters, one list per booster kind. The six templates come from the
// scene by kind; None and any value outside the kinds use the life booster's template but keep a
// list of their own. Taken boosters are placed at the given point.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "framework/scene_instance.h"
#include "playfield/pools/pool_base.h"
#include "rules/booster_type.h"

namespace game::playfield {

class Booster;

class BoosterPool : public PoolBase {
public:
    static constexpr std::size_t kTemplateCount = 6;

    // The first pool of the scene; a later one stays unregistered.
    static inline framework::SceneInstance<BoosterPool> instance;

    // Editor: the templates by index: 0 LifeBooster, 1 ShieldBooster, 2 ExpBooster, 3 Boom,
    // 4 MaxLevelBooster, 5 Chest.
    std::array<std::shared_ptr<platform::ObjectTemplate>, kTemplateCount> boosters;

    // The template of a kind (the life booster's for None and unknown values).
    const std::shared_ptr<platform::ObjectTemplate>& GetBooster(rules::BoosterType boosterType) const;
    // A booster of that kind at (position, 0), active under `_transform` (the pool when none); none
    // when its template is missing.
    Booster* GetBoosterPooling(rules::BoosterType boosterType, platform::Vector2 position = {},
                               platform::GameObject* _transform = nullptr);
    // Instances made so far for the kind's list (in use and idle).
    std::size_t CountOf(rules::BoosterType boosterType) const;

    void OnCreate() override;

private:
    std::map<rules::BoosterType, std::vector<platform::Ref<Booster>>> _dictionary;
};

}  // namespace game::playfield
