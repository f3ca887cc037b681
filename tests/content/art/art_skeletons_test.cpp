#include "content/art/creature_skeleton.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/art/booster_overlay_skeleton.h"
#include "content/art/creature_animation.h"
#include "content/art/logo.h"
#include "platform/backend/headless/surface_painter.h"
#include "rules/game_constant.h"
#include "support/recording_painter.h"

namespace {

using game::rules::GameConstant;
using platform::Rect;
using platform::SkeletonData;
using platform::SkeletonPose;
using testing_support::PaintCall;
using testing_support::RecordingPainter;

constexpr Rect kBox{100, 200, 300, 300};

std::vector<PaintCall> Draw(const SkeletonData& data, const std::string& skin, const std::string& animation,
                            float time, bool flipX = false, Rect box = kBox) {
    RecordingPainter painter;
    SkeletonPose pose;
    pose.skin = skin;
    pose.animation = animation;
    pose.duration = data.FindAnimation(animation).value_or(0);
    pose.time = time;
    pose.flipX = flipX;
    data.draw()(painter, pose, box);
    return painter.Of(PaintCall::Kind::DrawSprite);
}

// The box round every drawn sprite's rectangle.
Rect Extent(const std::vector<PaintCall>& calls) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const PaintCall& c : calls) {
        x0 = std::min(x0, c.rect.x), y0 = std::min(y0, c.rect.y);
        x1 = std::max(x1, c.rect.x + c.rect.width), y1 = std::max(y1, c.rect.y + c.rect.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

float Top(const std::vector<PaintCall>& calls) {
    const Rect extent = Extent(calls);
    return extent.y + extent.height;
}

std::string Skin(int number) {
    return "lv" + std::to_string(number);
}

class CreatureData : public ::testing::Test {
protected:
    std::shared_ptr<SkeletonData> data = content::art::CreatureSkeleton::MakeData();
};

TEST_F(CreatureData, HasEveryAnimationAndSkinTheRulesCanAskFor) {
    for (int level = 0; level < 2 * GameConstant::totalSkin; ++level) {
        SCOPED_TRACE(level);
        const int display = level + 1;
        EXPECT_TRUE(data->HasSkin(Skin(display - GameConstant::GetTotalSkinIndex(display))));
        for (const char* state : {"idle", "run", "die"}) {
            const auto duration = data->FindAnimation(GameConstant::GetSkinName(level, state));
            ASSERT_TRUE(duration.has_value()) << GameConstant::GetSkinName(level, state);
            EXPECT_GT(*duration, 0);
        }
    }
    for (int skin = 0; skin <= GameConstant::totalSkin + 1; ++skin)
        for (const char* state : {"run", "attack", "attack2"}) {
            SCOPED_TRACE(GameConstant::GetSkinBoss(skin, state));
            EXPECT_TRUE(data->FindAnimation(GameConstant::GetSkinBoss(skin, state)).has_value());
        }
    for (int skin : GameConstant::skinBossIndex) EXPECT_TRUE(data->HasSkin(Skin(skin)));
    EXPECT_FALSE(data->HasSkin("lv0"));
    EXPECT_FALSE(data->HasSkin("lv31"));
}

TEST_F(CreatureData, DrawsEverySkinAndStateAroundItsBox) {
    for (int skin = 1; skin <= GameConstant::totalSkin; ++skin)
        for (const char* state : {"idle", "run", "die", "attack", "attack2"}) {
            const std::string animation = GameConstant::GetSkinBoss(skin, state);
            SCOPED_TRACE(Skin(skin) + " " + animation);
            for (float phase : {0.0f, 0.3f, 0.7f, 1.0f}) {
                const auto calls =
                    Draw(*data, Skin(skin), animation, phase * data->FindAnimation(animation).value());
                ASSERT_GE(calls.size(), 5u);
                const Rect extent = Extent(calls);
                // Inside the box, give or take wings, auras and a lunge.
                EXPECT_GT(extent.x, kBox.x - kBox.width * 0.5f);
                EXPECT_LT(extent.x + extent.width, kBox.x + kBox.width * 1.5f);
                EXPECT_GT(extent.y, kBox.y - kBox.height * 0.5f);
                EXPECT_LT(extent.y + extent.height, kBox.y + kBox.height * 1.5f);
            }
        }
}

TEST_F(CreatureData, EachSkinHasItsOwnPictures) {
    std::set<const platform::Sprite*> seen;
    for (int skin = 1; skin <= GameConstant::totalSkin; ++skin)
        for (const PaintCall& call : Draw(*data, Skin(skin), "", 0))
            EXPECT_TRUE(seen.insert(call.sprite).second) << skin;
    // A skin is drawn once: drawing it again reuses its pictures.
    const auto again = Draw(*data, Skin(7), "", 0);
    EXPECT_TRUE(seen.contains(again.front().sprite));
}

// Which pixels of a square the skin's setup pose covers, row by row.
std::vector<bool> Silhouette(const SkeletonData& data, int skin) {
    constexpr int kSide = 160;
    constexpr platform::Color kNothing = platform::Color::Hex(0xFF00FF);
    platform::headless::SurfacePainter surface(kSide, kSide);
    surface.painter().Clear(kNothing);
    SkeletonPose pose;
    pose.skin = Skin(skin);
    data.draw()(surface.painter(), pose, {0, 0, kSide, kSide});
    std::vector<bool> covered;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) covered.push_back(surface.PixelAt(x, y) != kNothing);
    return covered;
}

// The share of the pixels either silhouette covers that only one of them does.
float ShapeDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
    int either = 0, one = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        either += a[i] || b[i];
        one += a[i] != b[i];
    }
    return static_cast<float>(one) / static_cast<float>(either);
}

TEST_F(CreatureData, TheEarlyFightersAreEachANewBodyNotANewHat) {
    // Another hat on the same body changes a little over a tenth of the silhouette at most.
    constexpr float kNewBody = 0.12f;
    const int fighters[] = {3, 5, 6, 7, 8, 9};
    std::vector<std::vector<bool>> shapes;
    for (int skin : fighters) shapes.push_back(Silhouette(*data, skin));
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            EXPECT_GT(ShapeDifference(shapes[i], shapes[j]), kNewBody)
                << Skin(fighters[i]) << " and " << Skin(fighters[j]);
}

TEST_F(CreatureData, SkinsCanBeDrawnAheadOfTheirFirstFrame) {
    auto& creature = static_cast<content::art::CreatureSkeletonData&>(*data);
    EXPECT_FALSE(creature.IsPrepared(4));
    creature.PrepareSkin(4);
    EXPECT_TRUE(creature.IsPrepared(4));
    EXPECT_FALSE(creature.IsPrepared(5));
    creature.PrepareSkin(0);
    creature.PrepareSkin(31);
    EXPECT_FALSE(creature.IsPrepared(0));
    Draw(*data, Skin(5), "", 0);
    EXPECT_TRUE(creature.IsPrepared(5));
}

TEST_F(CreatureData, FacesLeftAndMirrorsAboutItsCentreWhenFlipped) {
    const auto plain = Draw(*data, Skin(3), "man_run", 0.1f);
    const auto flipped = Draw(*data, Skin(3), "man_run", 0.1f, true);
    ASSERT_EQ(plain.size(), flipped.size());
    const float middle = kBox.x + kBox.width / 2;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].sprite, flipped[i].sprite);
        EXPECT_FALSE(plain[i].flipX);
        EXPECT_TRUE(flipped[i].flipX);
        EXPECT_NEAR(plain[i].rect.x + plain[i].rect.width / 2 - middle,
                    middle - (flipped[i].rect.x + flipped[i].rect.width / 2), 0.01f);
        EXPECT_NEAR(plain[i].rotation, -flipped[i].rotation, 0.01f);
    }
}

TEST_F(CreatureData, AnimationsMoveTheBodyAndChangeTheFace) {
    const auto rest = Draw(*data, Skin(1), "", 0);
    const auto idleLater =
        Draw(*data, Skin(1), "toilet_idle", content::art::CreatureAnimation::kIdleSeconds / 2);
    const auto running = Draw(*data, Skin(1), "toilet_run", content::art::CreatureAnimation::kRunSeconds / 4);
    EXPECT_GT(Top(idleLater), Top(rest) + 1);  // bobbing up
    EXPECT_NE(Extent(rest), Extent(running));

    // Dying ends squashed flat, with another face.
    const auto dead = Draw(*data, Skin(1), "toilet_die", content::art::CreatureAnimation::kDieSeconds);
    EXPECT_LT(Extent(dead).height, Extent(rest).height * 0.8f);
    EXPECT_GT(Extent(dead).width, Extent(rest).width);
    std::set<const platform::Sprite*> restSprites;
    for (const PaintCall& c : rest) restSprites.insert(c.sprite);
    bool newFace = false;
    for (const PaintCall& c : dead) newFace |= !restSprites.contains(c.sprite);
    EXPECT_TRUE(newFace);

    // An attack lunges forwards: to the left, where the creature faces.
    const auto strike =
        Draw(*data, Skin(13), "spidertoilet_attack", 0.6f * content::art::CreatureAnimation::kAttackSeconds);
    const auto still = Draw(*data, Skin(13), "", 0);
    EXPECT_LT(Extent(strike).x, Extent(still).x);
}

TEST_F(CreatureData, DrawsNothingInAnEmptyBoxOrWhenInvisible) {
    EXPECT_TRUE(Draw(*data, Skin(5), "man_idle", 0, false, {10, 10, 0, 0}).empty());
    RecordingPainter painter;
    SkeletonPose pose;
    pose.skin = Skin(5);
    pose.color = platform::Color::White().WithAlpha(0);
    data->draw()(painter, pose, kBox);
    EXPECT_TRUE(painter.calls.empty());
    // A pose without a skin shows the first look rather than nothing.
    EXPECT_FALSE(Draw(*data, "", "", 0).empty());
}

TEST(CreatureSkinNumbers, ReadOnlyTheThirtySkins) {
    struct Case {
        std::string name;
        int number;
    };
    for (const Case& c : std::vector<Case>{
             {"lv1", 1}, {"lv30", 30}, {"lv0", 1}, {"lv31", 1}, {"lv", 1}, {"lv7x", 1}, {"", 1}, {"x7", 1}})
        EXPECT_EQ(content::art::CreatureSkeleton::SkinNumber(c.name), c.number) << c.name;
}

TEST(BoosterOverlayData, PlaysTheBoostersAnimationsAndNothingElse) {
    const auto data = content::art::BoosterOverlaySkeleton::MakeData();
    for (const char* animation : {"heal", "expup", "fullxp"}) {
        SCOPED_TRACE(animation);
        const float duration = data->FindAnimation(animation).value_or(0);
        ASSERT_GT(duration, 0);
        EXPECT_FALSE(Draw(*data, "default", animation, duration * 0.4f).empty());
    }
    EXPECT_EQ(data->FindAnimation("heal").value(), content::art::BoosterOverlaySkeleton::kHealSeconds);
    EXPECT_TRUE(Draw(*data, "default", "", 0).empty());
}

TEST(LogoData, LettersDropInThenStay) {
    const auto data = content::art::Logo::MakeData();
    ASSERT_TRUE(data->FindAnimation("logo_1").has_value());
    ASSERT_TRUE(data->FindAnimation("idle").has_value());
    const auto start = Draw(*data, "default", "logo_1", 0);
    const auto end = Draw(*data, "default", "logo_1", content::art::Logo::kIntroSeconds);
    const auto idle = Draw(*data, "default", "idle", 0.5f);
    EXPECT_LT(start.size(), end.size());
    EXPECT_EQ(end.size(), idle.size());
    for (const PaintCall& c : end) EXPECT_FLOAT_EQ(c.color.a, 1);
}

}  // namespace
