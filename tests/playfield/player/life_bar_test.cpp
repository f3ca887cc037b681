// The lives over the creature: one segment lit for each life the fill amount holds, however the
// thirds it moves by add up in floating point.
#include "playfield/player/life_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/object.h"
#include "playfield/player/player.h"
#include "support/engine_fixture.h"

namespace playfield_test {
namespace {
using game::playfield::LifeBar;
using game::playfield::Player;

class LifeBarTest : public testing_support::EngineFixture {
protected:
    LifeBarTest() {
        bar = platform::GameObject::Create("LifeBar")->AddComponent<LifeBar>();
        for (int i = 0; i < Player::kMaxLife; ++i)
            bar->segments.push_back(platform::GameObject::Create("Segment", &bar->gameObject()));
    }
    // The lit segments, left to right.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const platform::GameObject* segment : bar->segments) shown.push_back(segment->activeSelf());
        return shown;
    }

    LifeBar* bar = nullptr;
};

TEST_F(LifeBarTest, LightsOneSegmentForEachLifeLeft) {
    // As the creature moves it: a third off per hit, a third back per life gained.
    const std::vector<std::vector<bool>> down{
        {true, true, false}, {true, false, false}, {false, false, false}};
    for (const auto& expected : down) {
        bar->SetFillAmount(bar->fillAmount() - Player::kLifeFillStep);
        EXPECT_EQ(Shown(), expected) << bar->fillAmount();
        EXPECT_EQ(bar->LitSegments(), std::count(expected.begin(), expected.end(), true));
    }
    const std::vector<std::vector<bool>> up{{true, false, false}, {true, true, false}, {true, true, true}};
    for (const auto& expected : up) {
        bar->SetFillAmount(bar->fillAmount() + Player::kLifeFillStep);
        EXPECT_EQ(Shown(), expected) << bar->fillAmount();
    }
    bar->SetFillAmount(bar->fillAmount() + Player::kLifeFillStep);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1) << "never past full";
    EXPECT_EQ(bar->LitSegments(), Player::kMaxLife);
}

}  // namespace
}  // namespace playfield_test
