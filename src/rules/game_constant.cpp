#include "rules/game_constant.h"

#include <limits>

#include "framework/load_resource_controller.h"
#include "rules/play_field_view.h"

namespace game::rules {
namespace {
// Indexed by the 0-based skin index; ten skins a line.
// clang-format off
constexpr std::array<std::string_view, GameConstant::totalSkin> kSkinPrefixes{
    "toilet_", "toilet_", "man_", "toilet_", "man_", "man_", "man_", "man_", "man_", "spidertoilet_",
    "toilet_", "man_", "spidertoilet_", "man_", "spidertoilet_", "man_", "man_", "spidertoilet_", "man_", "man_",
    "man_", "spidertoilet_", "man_", "toilet_", "man_", "spidertoilet_", "man_", "spidertoilet_", "man_", "3toilet_",
};
// clang-format on
constexpr std::string_view kFallbackPrefix = "toilet_";

constexpr int kExpPerKillStep = 5;
constexpr int kCoinBoostStep = 10;
constexpr float kScorePerKill = 0.5f;
constexpr float kScaleUpPerLevel = 0.15f;
}  // namespace

int GameConstant::GetExp(int level) {
    return kExpPerKillStep * level + kExpPerKillStep;
}

int GameConstant::GetExpNeedToLevelUp(int level) {
    // (15 n) x 0.1 + (4 n)(5 n) with n = level + 1, each term as a float. The products are taken wide
    // (exact wherever they fit in an int) so that absurd levels saturate instead of overflowing.
    const double n = static_cast<double>(level) + 1;
    // Level 0 gives 1.5 + 20 = 21.5, so 21; level 2 gives 4.5 + 180 = 184.5, so 184.
    const float linear = static_cast<float>(15 * n) * 0.1f;
    const float square = static_cast<float>((4 * n) * (5 * n));
    const float sum = linear + square;
    // The int maximum rounds up to 2^31 as a float, so this stops exactly the sums whose cast to
    // int would be undefined.
    if (sum >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(sum);
}

int GameConstant::GetIndexProgress(int value, int maxProgress) {
    return value == 0 ? 0 : maxProgress / value;
}

int GameConstant::GetCurrentCoinBoost(int level) {
    return kCoinBoostStep * level + kCoinBoostStep;
}

int GameConstant::GetTotalSkinIndex(int level) {
    if (level <= totalSkin) return 0;
    // The step comes after each multiple of 30: level 60 gives 30 and level 61 gives 60.
    return totalSkin * ((level - 1) / totalSkin);
}

int GameConstant::GetSkinNumber(int level) {
    const int displayLevel = level + 1;
    return displayLevel - GetTotalSkinIndex(displayLevel);
}

std::string GameConstant::SkinOfNumber(int number) {
    return std::string(skinNamePrefix) + std::to_string(number);
}

std::string GameConstant::GetSkin(int level) {
    return SkinOfNumber(GetSkinNumber(level));
}

std::string_view GameConstant::SkinPrefix(int skinIndex) {
    if (skinIndex < 0 || skinIndex >= totalSkin) return kFallbackPrefix;
    return kSkinPrefixes[static_cast<std::size_t>(skinIndex)];
}

std::string GameConstant::GetSkinName(int level, std::string_view state) {
    // Levels 30, 60 and so on leave a difference of 30, which is outside the table. The fallback
    // equals the prefix of index 0, so the cycle still wraps correctly; keep the two equal.
    return std::string(SkinPrefix(level - GetTotalSkinIndex(level))) + std::string(state);
}

std::string GameConstant::GetSkinBoss(int level, std::string_view state) {
    // Skin numbers start at 1 and the table at 0: number 13 reads index 12, "spidertoilet_".
    return std::string(SkinPrefix(level - 1)) + std::string(state);
}

std::shared_ptr<platform::Sprite> GameConstant::GetAvatarPlayer(int level) {
    return framework::LoadResourceController::GetAvatarPlayerIcon(GetSkinNumber(level - 1));
}

bool GameConstant::IsOutSideCamera(const platform::GameObject& obj) {
    return IsOutSideCamera(obj.transform().position());
}

bool GameConstant::IsOutSideCamera(platform::Vector2 worldPosition) {
    // Takes the view as centred on world y 0: a height of 10 puts the limit at -6.25, which itself
    // counts as outside. The other edges are not tested.
    return worldPosition.y <= -0.5f * PlayFieldView::Height() - outsideCameraMargin;
}

int GameConstant::GetScoreUpdate(int /*level*/, int kill) {
    return static_cast<int>(static_cast<float>(kill) * kScorePerKill);
}

float GameConstant::ScaleUp(int level) {
    return static_cast<float>(level) * kScaleUpPerLevel;
}

}  // namespace game::rules
