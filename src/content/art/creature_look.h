#pragma once
// The creature's 30 looks. A skin number (1 to 30) takes its family from the animation-name
// prefix that the progression rules give its skin index (GameConstant::GetSkinBoss(skin, "")):
// "toilet_" is the bowl family, "man_" the little fighters, "spidertoilet_" the bowls on spider
// legs and "3toilet_" the three-headed bowl. Within a family each skin has its own colours and
// headgear; the early fighters each grow a body of their own (the child, the boxer, the runner,
// the round one, the builder, the lanky teen), the later fighters are grown up, and the later skins
// add capes, wings, glowing auras and sparkles, so that every level-up shows a bigger and brighter creature.
// Pure data; any thread.
#include <string_view>

#include "platform/core/math.h"
#include "rules/game_constant.h"

namespace content::art {

enum class CreatureFamily { Bowl, Man, SpiderBowl, TripleBowl };

// What sits on the head (or the bowl's tank).
enum class Gear {
    None,
    Sprout,
    Bow,
    Mohawk,
    Spikes,
    Horns,
    Crown,
    Crystal,
    Headband,
    Cap,
    Shades,
    HardHat,
    Headphones,
    KnightHelm,
    NinjaMask,
    SpaceHelmet,
    WizardHat,
    PirateHat,
    RobotHead,
    VikingHelm,
    HeroMask,
    SamuraiHelm,
    DragonHorns,
    KingCrown,
};

enum class EyeStyle { Round, Glow, Screen };

// The fighter's body: its proportions and what only that body wears.
enum class ManBuild {
    Child,    // big head on a small body
    Boxer,    // broad chest, short neck, boxing gloves
    Runner,   // tall and lean, long legs, a racing stripe and trainers
    Round,    // a round belly in an open jacket, short legs
    Builder,  // huge shoulders and arms, overalls, heavy boots
    Teen,     // lanky, in a hoodie with its hood down and a pocket
    Hero,     // grown up: the later fighters in their armour, robes and capes
};

struct CreatureLook {
    CreatureFamily family = CreatureFamily::Bowl;
    platform::Color body;    // porcelain, or the outfit
    platform::Color trim;    // rim and base, or trousers and boots
    platform::Color accent;  // the gear's colour
    platform::Color eyes;    // irises, or the glow of lit eyes
    Gear gear = Gear::None;
    EyeStyle eyeStyle = EyeStyle::Round;
    ManBuild build = ManBuild::Child;
    int legsPerSide = 0;  // spider legs
    bool cape = false;
    bool wings = false;
    bool beard = false;
    bool goldTrim = false;
    bool sparkles = false;
    platform::Color aura = platform::Color::Clear();  // none when transparent
    platform::Color skinTone = platform::Color::Hex(0xFFCFA0);
    platform::Color hair = platform::Color::Hex(0x6B3E26);
};

class CreatureLooks {
public:
    CreatureLooks() = delete;

    static constexpr int kSkins = game::rules::GameConstant::totalSkin;

    // The family of an animation-name prefix ("man_"); the bowl family for any other.
    static CreatureFamily FamilyOfPrefix(std::string_view prefix);
    // The look of skin number `skin`, 1 to 30 (others wrap into that range).
    static const CreatureLook& Of(int skin);
};

}  // namespace content::art
