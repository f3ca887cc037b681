#include "playfield/boosters/booster_pool.h"

#include "playfield/boosters/booster.h"

namespace game::playfield {

void BoosterPool::OnCreate() {
    instance.Claim(*this);
    PoolBase::OnCreate();
}

const std::shared_ptr<platform::ObjectTemplate>& BoosterPool::GetBooster(rules::BoosterType boosterType) const {
    LE_ASSERT_MAIN_THREAD();
    const auto index = static_cast<std::size_t>(boosterType);
    // Index 0, the life booster, stands in for None and anything unknown.
    return index < boosters.size() ? boosters[index] : boosters[0];
}

Booster* BoosterPool::GetBoosterPooling(rules::BoosterType boosterType, platform::Vector2 position,
                                        platform::GameObject* _transform) {
    LE_ASSERT_MAIN_THREAD();
    auto& list = _dictionary[boosterType];
    const std::string_view name = rules::ToString(boosterType);
    return Take(list, GetBooster(boosterType).get(), &position, _transform, name.empty() ? "unknown booster" : name);
}

std::size_t BoosterPool::CountOf(rules::BoosterType boosterType) const {
    LE_ASSERT_MAIN_THREAD();
    auto found = _dictionary.find(boosterType);
    return found == _dictionary.end() ? 0 : found->second.size();
}

}  // namespace game::playfield
