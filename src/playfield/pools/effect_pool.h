#pragma once
// EffectPool: short visual effects (the kill effect), one list per effect name. Each effect's
// template is the recipe at "Effects/" and its name; taken effects are placed at the given point.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/scene_instance.h"
#include "playfield/pools/effect_type.h"
#include "playfield/pools/pool_base.h"

namespace game::playfield {

class EffectPool : public PoolBase {
public:
    // The first pool of the scene; a later one stays unregistered.
    static inline framework::SceneInstance<EffectPool> instance;

    // The effect at (position, 0), active under `_transform` (the pool when none); none when its
    // template does not load.
    platform::GameObject* GetEffectPooling(EffectType effectType, platform::Vector2 position = {},
                                           platform::GameObject* _transform = nullptr);
    // Instances made so far for the effect (in use and idle).
    std::size_t CountOf(EffectType effectType) const;

    void OnCreate() override;

private:
    struct EffectList {
        std::shared_ptr<platform::ObjectTemplate> recipe;  // loaded with the list
        std::vector<platform::Ref<platform::GameObject>> instances;
    };
    std::map<std::string, EffectList, std::less<>> _dictionary;
};

}  // namespace game::playfield
