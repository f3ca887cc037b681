#include "playfield/monsters/monster_pool.h"

#include "playfield/monsters/monster.h"

namespace game::playfield {

void MonsterPool::OnCreate() {
    instance.Claim(*this);
    PoolBase::OnCreate();
}

Monster* MonsterPool::GetMonsterPooling(const std::shared_ptr<platform::ObjectTemplate>& monster, int /*level*/,
                                        platform::Vector2 /*position*/, platform::GameObject* _transform) {
    LE_ASSERT_MAIN_THREAD();
    const std::string_view key = monster ? std::string_view(monster->name()) : std::string_view("(none)");
    auto found = _dictionary.find(key);
    if (found == _dictionary.end()) found = _dictionary.emplace(std::string(key), std::vector<platform::Ref<Monster>>{}).first;
    return Take(found->second, monster.get(), nullptr, _transform, key);
}

std::size_t MonsterPool::CountOf(const platform::ObjectTemplate& monster) const {
    LE_ASSERT_MAIN_THREAD();
    auto found = _dictionary.find(monster.name());
    return found == _dictionary.end() ? 0 : found->second.size();
}

}  // namespace game::playfield
