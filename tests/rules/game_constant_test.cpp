#include "rules/game_constant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "platform/core/engine_reset.h"
#include "platform/core/resources.h"
#include "rules/play_field_view.h"
#include "support/engine_fixture.h"

namespace {

using game::rules::GameConstant;
using game::rules::PlayFieldView;

TEST(GameConstant, ExperienceAndCoinsPerLevel) {
    struct Case {
        int level, exp, expNeed, coinBoost;
    };
    // With n = level + 1 the columns are 5n, 20n² + 1.5n rounded down, and 10n. Level 2 gives n =
    // 3: 15 experience, 184.5 cut to 184, and 30 coins.
    for (const Case& c : std::vector<Case>{{0, 5, 21, 10},
                                           {1, 10, 83, 20},
                                           {2, 15, 184, 30},
                                           {3, 20, 326, 40},
                                           {4, 25, 507, 50},
                                           {5, 30, 729, 60},
                                           {10, 55, 2436, 110},
                                           {29, 150, 18045, 300}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GameConstant::GetExp(c.level), c.exp);
        EXPECT_EQ(GameConstant::GetExpNeedToLevelUp(c.level), c.expNeed);
        EXPECT_EQ(GameConstant::GetCurrentCoinBoost(c.level), c.coinBoost);
    }
}

TEST(GameConstant, ExperienceNeedFollowsTheClosedFormBelowLevel648) {
    // Level 648 would give n = 649 and 8424993.5. That is above 2^23, where a float can no longer
    // hold a half, so a calculation in float may round differently from this one in double.
    for (int level = 0; level < 648; ++level) {
        const double n = level + 1;
        ASSERT_EQ(GameConstant::GetExpNeedToLevelUp(level),
                  static_cast<int>(std::floor(20 * n * n + 1.5 * n)))
            << "level " << level;
    }
}

TEST(GameConstant, ExperienceNeedSaturatesInsteadOfOverflowing) {
    // Level 20000 needs about 8.0e9, far above the largest int. For the largest int as level, even
    // level + 1 does not fit.
    EXPECT_EQ(GameConstant::GetExpNeedToLevelUp(20000), std::numeric_limits<int>::max());
    EXPECT_EQ(GameConstant::GetExpNeedToLevelUp(std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
}

TEST(GameConstant, IndexProgressIsIntegerDivisionAndZeroForNoParts) {
    struct Case {
        int value, maxProgress, result;
    };
    // The second argument is divided by the first: 83 / 4 is 20.75 and gives 20, and -83 / 4 is
    // cut toward zero to -20. A first argument of 0 gives 0 instead of a division by zero.
    for (const Case& c : std::vector<Case>{{4, 83, 20}, {5, 83, 16}, {0, 83, 0}, {4, 3, 0}, {4, -83, -20}})
        EXPECT_EQ(GameConstant::GetIndexProgress(c.value, c.maxProgress), c.result)
            << c.value << ", " << c.maxProgress;
}

TEST(GameConstant, SkinCycleRepeatsEveryThirtyLevels) {
    struct Case {
        int level, offset;
    };
    // The offset is the number of full cycles before the level, times 30. Level 60 is still in the
    // second cycle, so 59 / 30 = 1 gives 30, while level 61 starts the third and gives 60. Levels
    // below 1 stay at 0.
    for (const Case& c : std::vector<Case>{{-5, 0},
                                           {0, 0},
                                           {1, 0},
                                           {30, 0},
                                           {31, 30},
                                           {60, 30},
                                           {61, 60},
                                           {90, 60},
                                           {91, 90},
                                           {300001, 300000}})
        EXPECT_EQ(GameConstant::GetTotalSkinIndex(c.level), c.offset) << c.level;
    // Display level 31 wears skin lv1 again.
    EXPECT_EQ(31 - GameConstant::GetTotalSkinIndex(31), 1);
}

TEST(GameConstant, SkinAndBossAnimationNames) {
    struct Case {
        int level;
        std::string_view state, skin, boss;
    };
    // These levels are 0-based and the skins repeat after 30, so level 39 looks like level 9.
    // Where the rows allow a comparison, the boss wears the skin of the level before: the boss of
    // level 10 has the skin of level 9, and that of level 30 the skin of level 29.
    for (const Case& c : std::vector<Case>{{0, "idle", "toilet_idle", "toilet_idle"},
                                           {1, "run", "toilet_run", "toilet_run"},
                                           {3, "run", "toilet_run", "man_run"},
                                           {9, "run", "spidertoilet_run", "man_run"},
                                           {10, "run", "toilet_run", "spidertoilet_run"},
                                           {12, "die", "spidertoilet_die", "man_die"},
                                           {24, "run", "man_run", "toilet_run"},
                                           {29, "die", "3toilet_die", "man_die"},
                                           {30, "attack2", "toilet_attack2", "3toilet_attack2"},
                                           {31, "run", "toilet_run", "toilet_run"},
                                           {32, "run", "man_run", "toilet_run"},
                                           {39, "attack", "spidertoilet_attack", "toilet_attack"},
                                           {-1, "run", "toilet_run", "toilet_run"}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GameConstant::GetSkinName(c.level, c.state), c.skin);
        EXPECT_EQ(GameConstant::GetSkinBoss(c.level, c.state), c.boss);
    }
}

TEST(GameConstant, SkinNumbersRunFromOneToThirtyAndRepeat) {
    struct Case {
        int level;  // 0-based
        int number;
    };
    const std::vector<Case> cases{{0, 1}, {5, 6}, {29, 30}, {30, 1}, {31, 2}, {59, 30}, {60, 1}, {61, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GameConstant::GetSkinNumber(c.level), c.number);
        EXPECT_EQ(GameConstant::GetSkin(c.level), "lv" + std::to_string(c.number));
    }
}

TEST(GameConstant, AvatarNumbersRepeatAfterThirty) {
    platform::Resources::ClearRegistrations();
    std::map<int, std::shared_ptr<platform::Sprite>> avatars;
    // Just three avatars are registered, enough for the wrapped numbers: 45 becomes 15, and 31 and
    // 61 become 1. Each loader holds its own shared pointer to the sprite, so the comparison below
    // is one of identity.
    for (int avatar : {1, 15, 30}) {
        avatars[avatar] = std::make_shared<platform::Sprite>(std::make_shared<platform::Image>(1, 1));
        platform::Resources::Register("Icons/Player/lv_" + std::to_string(avatar),
                                      [a = avatars[avatar]] { return a; });
    }
    struct Case {
        int level, avatar;
    };
    for (const Case& c : std::vector<Case>{{1, 1}, {30, 30}, {31, 1}, {45, 15}, {61, 1}})
        EXPECT_EQ(GameConstant::GetAvatarPlayer(c.level), avatars[c.avatar]) << c.level;
}

TEST(GameConstant, OutsideTheCameraMeansWellBelowTheBottomEdge) {
    // At this height y = -6.25 already counts as outside and -6.2 does not. Height above the view
    // is no reason to be outside, as y = 7 shows.
    PlayFieldView::SetHeight(10);
    struct Case {
        float y;
        bool outside;
    };
    for (const Case& c :
         std::vector<Case>{{-6.25f, true}, {-6.2f, false}, {-100, true}, {0, false}, {7, false}})
        EXPECT_EQ(GameConstant::IsOutSideCamera({0, c.y}), c.outside) << c.y;
    // The height is static and would carry over into later tests. At the default height the limit
    // lies between -9.25 and -9.2.
    PlayFieldView::Reset();
    EXPECT_TRUE(GameConstant::IsOutSideCamera(platform::Vector3(3, -9.25f, 0)));
    EXPECT_FALSE(GameConstant::IsOutSideCamera({0, -9.2f}));
}

TEST(PlayFieldView, TheEngineResetBringsBackTheDefaultView) {
    PlayFieldView::SetHeight(10);
    platform::ResetEngine();
    EXPECT_EQ(PlayFieldView::Height(), PlayFieldView::kDefaultHeight);
}

class GameConstantOnObjects : public testing_support::EngineFixture {};

TEST_F(GameConstantOnObjects, AnObjectIsOutsideByItsWorldPosition) {
    PlayFieldView::Reset();
    platform::GameObject* parent = platform::GameObject::Create("parent");
    platform::GameObject* booster = platform::GameObject::Create("booster", parent);
    // The local position stays at -9.0 throughout. Moving the parent by -0.25 brings the world
    // position to -9.25, just past the default limit.
    booster->transform().SetLocalPosition({0, -9.0f, 0});
    EXPECT_FALSE(GameConstant::IsOutSideCamera(*booster));
    parent->transform().SetLocalPosition({0, -0.25f, 0});
    EXPECT_TRUE(GameConstant::IsOutSideCamera(*booster));
}

TEST(GameConstant, ScoreAndScale) {
    // In these cases the result is half the second argument, cut toward zero: 5 gives 2 and -3
    // gives -1.
    EXPECT_EQ(GameConstant::GetScoreUpdate(7, 5), 2);
    EXPECT_EQ(GameConstant::GetScoreUpdate(0, 8), 4);
    EXPECT_EQ(GameConstant::GetScoreUpdate(0, -3), -1);
    EXPECT_FLOAT_EQ(GameConstant::ScaleUp(4), 0.6f);
}

}  // namespace
