#pragma once
// The numbers and formulas of the player's progression: experience per kill and per level, the coin
// reward per level, the 30-skin cycle with the animation-name prefix of each skin, and a few starting
// values. Nothing here changes after start-up. Each operation says whether it takes the 0-based level
// that the player and monsters store or the display level (0-based level + 1) that screens show.
// Pure except GetAvatarPlayer (cached asset load) and IsOutSideCamera (reads PlayFieldView's height);
// main thread.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "save/player_save_load_data.h"

namespace game::rules {

class GameConstant {
public:
    GameConstant() = delete;

    // Coins of a newly created player record; saved data owns the number, as the layer below.
    static constexpr int coinStartGame = save::PlayerData::kStartCoins;
    // Display levels among which the start popup draws the head start it offers.
    static constexpr std::array<int, 5> levelStartAds{2, 3, 4, 5, 6};
    static constexpr int totalSkin = 30;  // distinct creature looks; they repeat with this period
    static constexpr std::string_view skinNamePrefix = "lv";  // a look's skeleton skin: prefix + number
    static constexpr std::array<int, 6> skinBossIndex{11, 13, 22, 24, 28, 30};  // skin numbers a boss wears
    static constexpr int lifeBooster = 1;  // lives a life booster restores
    static constexpr bool isLock = false;
    static constexpr int expBooster = 20;
    static constexpr float distanceZoomCamera = 0.75f;
    // How far beyond the edge of the view an object counts as gone, in world units: a booster below
    // the bottom edge, a monster past the side edge it heads for.
    static constexpr float outsideCameraMargin = 1.25f;

    // Experience for eating a monster of 0-based `level`: 5 x level + 5.
    static int GetExp(int level);
    // Experience needed to go from 0-based `level` to the next: about 20 n^2 + 1.5 n with n = level + 1,
    // worked in single precision (21, 83, 184, 326, 507, 729, ...).
    static int GetExpNeedToLevelUp(int level);
    // maxProgress / value in integer division; 0 when value is 0.
    static int GetIndexProgress(int value, int maxProgress);
    // Coins of a chest multiplier, an upgrade's price and a run's reward at 0-based `level`: 10 x level + 10.
    static int GetCurrentCoinBoost(int level);
    // The skin-cycle offset: 0 up to 30, then 30 x floor((level - 1) / 30).
    static int GetTotalSkinIndex(int level);
    // The skin number, 1 to 30, that the creature wears at 0-based `level`: the one rule by which the
    // creature, the monsters, every portrait and the avatar icons choose a look.
    static int GetSkinNumber(int level);
    // The skeleton skin of skin number `number`: "lv" followed by the number ("lv7").
    static std::string SkinOfNumber(int number);
    // The skeleton skin the creature wears at 0-based `level`.
    static std::string GetSkin(int level);
    // The creature's animation at 0-based `level`: its skin's prefix followed by `state` ("toilet_idle").
    static std::string GetSkinName(int level, std::string_view state);
    // A boss's animation for skin number `level` (1 to 30; any other gives the prefix "toilet_").
    static std::string GetSkinBoss(int level, std::string_view state);
    // The avatar image of display `level`, the numbers repeating every 30 levels.
    static std::shared_ptr<platform::Sprite> GetAvatarPlayer(int level);
    // True when the object's world position lies 1.25 units or more below the bottom edge of the view.
    static bool IsOutSideCamera(const platform::GameObject& obj);
    static bool IsOutSideCamera(platform::Vector2 worldPosition);
    // kill x 0.5 in single precision, truncated; `level` is ignored.
    static int GetScoreUpdate(int level, int kill);
    static float ScaleUp(int level);

private:
    // The animation-name prefix of a 0-based skin index; "toilet_" outside 0 to 29.
    static std::string_view SkinPrefix(int skinIndex);
};

}  // namespace game::rules
