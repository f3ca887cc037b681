#pragma once
// MonsterPool: the monsters of the play field, one list per monster template. Templates are
// recipes, so the template itself keys its list: the spawner's one template makes one list for
// every monster, the boss included. The pool does not place a monster; Monster::Init does.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/scene_instance.h"
#include "playfield/pools/pool_base.h"

namespace game::playfield {

class Monster;

class MonsterPool : public PoolBase {
public:
    // The first pool of the scene; a later one stays unregistered.
    static inline framework::SceneInstance<MonsterPool> instance;

    // A monster made from `monster`, active under `_transform` (the pool when none); none when the
    // template is missing. `level` and `position` are the spawner's and the pool leaves them to Init.
    Monster* GetMonsterPooling(const std::shared_ptr<platform::ObjectTemplate>& monster, int level,
                               platform::Vector2 position = {}, platform::GameObject* _transform = nullptr);

    // Instances made so far for `monster` (in use and idle).
    std::size_t CountOf(const platform::ObjectTemplate& monster) const;

    void OnCreate() override;

private:
    std::map<std::string, std::vector<platform::Ref<Monster>>, std::less<>> _dictionary;
};

}  // namespace game::playfield
