#pragma once
// PlayField: the components of one run's play field, handed round when the gameplay scene wires
// them. The scene fills it once it has made them all and gives it to the creature and the director;
// the director gives it to every monster and booster it places. Per-frame code reaches a neighbour
// through it, not through the published `instance`s, which stay for the screens, the bot and the
// tools. A part may be missing (a test builds only what it needs), and every reader checks for it.
//
// The play field's editor references follow the rule in platform/core/ref.h: a creature, a monster
// or a booster points at the parts of its own hierarchy with raw pointers (its body, label and
// effects, read every frame), and at anything beyond it (another root such as these parts, the first
// scene's camera, a pooled object) with a Ref<>. Main thread only.
#include "platform/core/ref.h"

namespace game::playfield {

class BoosterPool;
class CameraController;
class EffectPool;
class IFieldDirector;
class MonsterPool;
class Player;

struct PlayField {
    platform::Ref<Player> player;
    platform::Ref<IFieldDirector> director;
    platform::Ref<CameraController> camera;
    platform::Ref<MonsterPool> monsterPool;
    platform::Ref<BoosterPool> boosterPool;
    platform::Ref<EffectPool> effectPool;
};

}  // namespace game::playfield
