/*
 * Builds a fixed table of creature looks once and hands out entries by skin number. The table is
 * filled in layers: a base row of colours and gear for each skin, then the family and what follows
 * from it, then hand-set extras for single skins. Later layers overwrite earlier ones, so their
 * order matters. The family isn't stored in the rows but worked out from the rules' animation-name
 * prefix, through the same prefix test that is offered publicly. Callers get a reference into the
 * shared table, which is not changed after it is built.
 */
#include "content/art/creature_look.h"

#include <array>

#include "content/art/cartoon.h"
#include "rules/game_constant.h"

namespace content::art {
namespace {
using namespace cartoon;
using platform::Color;

// The prefix of a skin number is the rules' own, so that the drawn family always matches the
// animation names the game plays.
CreatureFamily FamilyOfSkin(int skin) {
    // An empty second argument leaves just the prefix to compare. The named string keeps the text
    // alive while FamilyOfPrefix views it.
    const std::string prefix = game::rules::GameConstant::GetSkinBoss(skin, "");
    return CreatureLooks::FamilyOfPrefix(prefix);
}

// Skins from here on (0-based) wear the grown-up body; the early ones set their own below.
constexpr int kFirstGrownUp = 9;

// Sets just the five values that differ in every row; the other fields keep their defaults from
// CreatureLook, such as Round eyes, a Child build and a clear aura. The four colours share one
// type, so swapping two of them still compiles.
CreatureLook Look(Color body, Color trim, Color accent, Color eyes, Gear gear) {
    CreatureLook look;
    look.body = body;
    look.trim = trim;
    look.accent = accent;
    look.eyes = eyes;
    look.gear = gear;
    return look;
}

// The base rows must come first, because each assignment replaces a whole CreatureLook and would
// wipe any family, build or extra set before it.
std::array<CreatureLook, CreatureLooks::kSkins> MakeLooks() {
    constexpr Color kPorcelain = Color::Hex(0xF7FAFF);
    constexpr Color kFire = Color::Hex(0xFF6A2A);
    // looks[i] is skin i + 1: body, trim, accent, eyes, gear.
    std::array<CreatureLook, CreatureLooks::kSkins> looks{};
    looks[0] = Look(kPorcelain, kSky, kSky, kBlue, Gear::None);
    looks[1] = Look(Color::Hex(0xC8F7DF), kGreen, kGreen, kGreen, Gear::Sprout);
    looks[2] = Look(kSky, kNavy, kSky, kBlue, Gear::None);
    looks[3] = Look(Color::Hex(0xFFD6EC), kMagenta, kMagenta, kMagenta, Gear::Bow);
    looks[4] = Look(kRed, kCharcoal, kGold, kBrown, Gear::Headband);
    looks[5] = Look(kGreen, kNavy, kGreen, kGreen, Gear::Cap);
    looks[6] = Look(kPurple, kCharcoal, kCharcoal, kBrown, Gear::Shades);
    looks[7] = Look(kOrange, kBlue, kYellow, kBrown, Gear::HardHat);
    looks[8] = Look(Color::Hex(0x22C1B0), kCharcoal, kMagenta, kGreen, Gear::Headphones);
    looks[9] = Look(Color::Hex(0xD7E2F0), kSteel, kSteel, kBlue, Gear::None);
    looks[10] = Look(Color::Hex(0x3D56C9), kGold, kRed, kGold, Gear::Mohawk);
    looks[11] = Look(kSilver, kSteel, kSky, kCyan, Gear::KnightHelm);
    looks[12] = Look(Color::Hex(0x7EE07A), kGreen, Color::Hex(0x2E9E3A), kLime, Gear::Spikes);
    looks[13] = Look(kCharcoal, Color::Hex(0x242036), kRed, kRed, Gear::NinjaMask);
    looks[14] = Look(Color::Hex(0xC7A2FF), kViolet, kViolet, kMagenta, Gear::Horns);
    looks[15] = Look(kWhite, kOrange, kSky, kBlue, Gear::SpaceHelmet);
    looks[16] = Look(kBlue, kNavy, kPurple, kCyan, Gear::WizardHat);
    looks[17] = Look(Color::Hex(0xB8322A), kCharcoal, kCharcoal, kYellow, Gear::Horns);
    looks[18] = Look(Color::Hex(0xC8263A), kCharcoal, kCharcoal, kBrown, Gear::PirateHat);
    looks[19] = Look(kSteel, kCharcoal, kRed, kCyan, Gear::RobotHead);
    looks[20] = Look(kBrown, Color::Hex(0x5A3A22), kSilver, kBlue, Gear::VikingHelm);
    looks[21] = Look(kCharcoal, kGold, kGold, kRed, Gear::Crown);
    looks[22] = Look(kBlue, kRed, kRed, kBlue, Gear::HeroMask);
    looks[23] = Look(Color::Hex(0x8A3FD8), kGold, kGold, kGold, Gear::Crown);
    looks[24] = Look(Color::Hex(0xD6263A), kCharcoal, kGold, kRed, Gear::SamuraiHelm);
    looks[25] = Look(Color::Hex(0xAEEFFF), kCyan, kCyan, kCyan, Gear::Crystal);
    looks[26] = Look(Color::Hex(0x2FA860), kGold, kGold, kYellow, Gear::DragonHorns);
    looks[27] = Look(Color::Hex(0x40163A), kFire, kGold, kYellow, Gear::DragonHorns);
    looks[28] = Look(kPurple, kGold, kGold, kBlue, Gear::KingCrown);
    looks[29] = Look(kGold, Color::Hex(0xFFF2B0), kRed, kMagenta, Gear::Crown);

    for (int i = 0; i < CreatureLooks::kSkins; ++i) {
        CreatureLook& look = looks[i];
        // Must run before the tests below, which read the family; until here each look still has
        // the default Bowl. The rules count skins from 1, hence i + 1.
        look.family = FamilyOfSkin(i + 1);
        if (look.family == CreatureFamily::Man && i >= kFirstGrownUp) look.build = ManBuild::Hero;
        // The index is 0-based, so spider bowls up to skin 12 get three legs a side and those from
        // skin 13 get four.
        if (look.family == CreatureFamily::SpiderBowl) look.legsPerSide = i < 12 ? 3 : 4;
        if (look.family == CreatureFamily::TripleBowl) look.legsPerSide = 3;
    }
    // Each early fighter is a new body, so that the first level-ups feel like growing up.
    looks[4].build = ManBuild::Boxer;
    // Indices 4 to 8 lie below kFirstGrownUp, so the loop has not given them a build. Fighters at
    // indices 0 to 3 are not listed and stay Child.
    looks[5].build = ManBuild::Runner;
    looks[6].build = ManBuild::Round;
    looks[6].hair = kCharcoal;
    looks[7].build = ManBuild::Builder;
    looks[8].build = ManBuild::Teen;
    looks[8].hair = Color::Hex(0xE8B04A);
    // Extras that make the later looks grander.
    looks[11].eyeStyle = EyeStyle::Glow;
    looks[13].hair = kCharcoal;
    // Each bearded look also sets its hair colour; without that it would keep the default brown.
    looks[16].beard = true;
    looks[16].hair = kWhite;
    // An aura needs an alpha above zero to count, as the default clear colour means none.
    looks[17].aura = kFire.WithAlpha(0.35f);
    looks[19].eyeStyle = EyeStyle::Screen;
    looks[20].beard = true;
    looks[20].hair = kOrange;
    looks[21].goldTrim = true;
    looks[21].aura = kGold.WithAlpha(0.3f);
    looks[22].cape = true;
    looks[23].goldTrim = true;
    looks[23].aura = kPurple.WithAlpha(0.4f);
    looks[24].cape = true;
    looks[24].aura = kRed.WithAlpha(0.3f);
    looks[25].aura = kCyan.WithAlpha(0.45f);
    looks[25].sparkles = true;
    looks[26].wings = true;
    looks[26].aura = kLime.WithAlpha(0.4f);
    looks[27].wings = true;
    looks[27].goldTrim = true;
    looks[27].eyeStyle = EyeStyle::Glow;
    looks[27].aura = kFire.WithAlpha(0.5f);
    looks[27].sparkles = true;
    looks[28].cape = true;
    looks[28].beard = true;
    looks[28].hair = kWhite;
    looks[28].aura = kGold.WithAlpha(0.5f);
    looks[28].sparkles = true;
    looks[29].goldTrim = true;
    looks[29].wings = true;
    looks[29].aura = kPink.WithAlpha(0.55f);
    looks[29].sparkles = true;
    return looks;
}

}  // namespace

// The match is exact, underscore included: "man" without it gives Bowl, as do "toilet_" and an
// empty prefix.
CreatureFamily CreatureLooks::FamilyOfPrefix(std::string_view prefix) {
    if (prefix == "man_") return CreatureFamily::Man;
    if (prefix == "spidertoilet_") return CreatureFamily::SpiderBowl;
    if (prefix == "3toilet_") return CreatureFamily::TripleBowl;
    return CreatureFamily::Bowl;
}

const CreatureLook& CreatureLooks::Of(int skin) {
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // C++ makes this first initialisation safe when several threads arrive together.
    static const std::array<CreatureLook, kSkins> looks = MakeLooks();
    // The remainder of a negative number is negative in C++, so kSkins is added and the remainder
    // taken again. Skin 31 gives 30 % 30 = 0, the first look; skin 0 gives -1, then 29, the last
    // look.
    const int index = ((skin - 1) % kSkins + kSkins) % kSkins;
    return looks[static_cast<std::size_t>(index)];
}

}  // namespace content::art
