#pragma once
// The play field's object templates, registered as recipes at their resource paths: the monster
// ("Monsters/Monster", the boss included), one booster per kind ("Boosters/<kind>") and the kill
// effect ("Effects/KillEffect"). Each recipe builds the object with its look, its trigger collider
// and its editor values. Call once at start-up, after the art is registered.
#include <string>

#include "rules/booster_type.h"

namespace content::scenes {

// Draw orders on the field: the monsters' rows and the creature use -5 to 5 (higher on the
// screen further back); these sit around them.
inline constexpr int kPlayerMarkerSorting = -7;  // on the ground under everything that stands on it
inline constexpr int kBossAttackSorting = -6;    // behind every row
inline constexpr int kKillEffectSorting = 10;    // over the bodies
inline constexpr int kBoosterSorting = 20;       // over the bodies and effects
inline constexpr int kLevelLabelSorting = 100;   // labels always read on top

std::string BoosterTemplatePath(game::rules::BoosterType type);
std::string MonsterTemplatePath();
std::string KillEffectTemplatePath();

void RegisterPlayfieldTemplates();

}  // namespace content::scenes
