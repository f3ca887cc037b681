#include "playfield/pools/effect_pool.h"

#include "framework/load_resource_controller.h"

namespace game::playfield {

void EffectPool::OnCreate() {
    instance.Claim(*this);
    PoolBase::OnCreate();
}

platform::GameObject* EffectPool::GetEffectPooling(EffectType effectType, platform::Vector2 position,
                                                   platform::GameObject* _transform) {
    LE_ASSERT_MAIN_THREAD();
    const std::string_view name = ToString(effectType);
    auto found = _dictionary.find(name);
    if (found == _dictionary.end()) {
        EffectList list;
        if (!name.empty()) list.recipe = framework::LoadResourceController::GetEffect(name);
        found = _dictionary.emplace(std::string(name), std::move(list)).first;
    }
    EffectList& list = found->second;
    return Take(list.instances, list.recipe.get(), &position, _transform, name.empty() ? "unknown effect" : name);
}

std::size_t EffectPool::CountOf(EffectType effectType) const {
    LE_ASSERT_MAIN_THREAD();
    auto found = _dictionary.find(ToString(effectType));
    return found == _dictionary.end() ? 0 : found->second.instances.size();
}

}  // namespace game::playfield
