// The bot's judgement on handmade fields: what it heads for and what it keeps away from.
#include "content/autoplay/steering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content::autoplay {
namespace {
using Kind = SeenThing::Kind;
using platform::Vector2;

constexpr float kFrame = 0.1f;  // a long frame, so that each step is clearly measurable

FieldView Field(std::vector<SeenThing> things, Vector2 creature = {0, 0}) {
    FieldView view;
    view.creatureShown = true;
    view.creature = creature;
    view.viewMin = {-5.4f, -9.6f};
    view.viewMax = {5.4f, 9.6f};
    view.things = std::move(things);
    return view;
}

float Length(Vector2 v) { return std::hypot(v.x, v.y); }

TEST(SteeringTest, HeadsForTheNearestEdibleAtAFingersPaceAndStopsOnIt) {
    const FieldView view = Field({{Kind::Edible, {3, 0}, 0.5f}, {Kind::Edible, {0, -5}, 0.5f}});
    const Vector2 step = SteerStep(view, kFrame);
    EXPECT_NEAR(step.x, SteeringSettings{}.topSpeed * kFrame, 1e-4f);
    EXPECT_NEAR(step.y, 0, 1e-4f);
    // Closer than one stride, it moves exactly onto it.
    const Vector2 last = SteerStep(Field({{Kind::Edible, {0.2f, 0.1f}, 0.5f}}), kFrame);
    EXPECT_NEAR(last.x, 0.2f, 1e-4f);
    EXPECT_NEAR(last.y, 0.1f, 1e-4f);
}

TEST(SteeringTest, LeavesAnEdibleMonsterBehindAStrongerOneForAClearOne) {
    // The nearer white label is right behind a red one (too far off to push yet); the farther one
    // has a clear way.
    const FieldView view = Field({{Kind::Stronger, {0, -4.6f}, 0.55f},
                                  {Kind::Edible, {0, -5.5f}, 0.5f},
                                  {Kind::Edible, {0, 7}, 0.5f}});
    EXPECT_GT(SteerStep(view, kFrame).y, 0.5f * SteeringSettings{}.topSpeed * kFrame);
}

TEST(SteeringTest, BacksAwayFromStrongerMonstersAndFromTheBossFromFarther) {
    const struct {
        Kind kind;
        float distance;  // below the creature
        bool pushed;
    } cases[] = {
        {Kind::Stronger, 1.5f, true},
        {Kind::Stronger, 4.5f, false},
        {Kind::Boss, 4.5f, true},  // its attack ring reaches where a monster's body does not
        {Kind::Boss, 7.0f, false},
        {Kind::Edible, 1.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.distance);
        const float radius = c.kind == Kind::Boss ? 0.8f : 0.55f;
        const Vector2 step = SteerStep(Field({{c.kind, {0, -c.distance}, radius}}), kFrame);
        if (c.pushed)
            EXPECT_GT(step.y, 0.5f * SteeringSettings{}.topSpeed * kFrame);
        else
            EXPECT_LE(step.y, 0.05f);
    }
}

TEST(SteeringTest, ABoosterWinsOverASomewhatNearerMonster) {
    const Vector2 step = SteerStep(Field({{Kind::Edible, {-2, 0}, 0.5f}, {Kind::Booster, {3, 0}, 0.5f}}), kFrame);
    EXPECT_GT(step.x, 0);
}

TEST(SteeringTest, WhatIsStillOutsideTheViewIsNotChasedAndTheSideStripsAreLeft) {
    // A monster about to come in at the left edge, the creature close to that edge.
    const Vector2 step = SteerStep(Field({{Kind::Edible, {-6.4f, 0}, 0.5f}}, {-4.8f, 0}), kFrame);
    EXPECT_GT(step.x, 0);
}

TEST(SteeringTest, NothingMovesWithoutACreatureOrTime) {
    FieldView hidden = Field({{Kind::Edible, {3, 0}, 0.5f}});
    hidden.creatureShown = false;
    EXPECT_EQ(Length(SteerStep(hidden, kFrame)), 0);
    EXPECT_EQ(Length(SteerStep(Field({{Kind::Edible, {3, 0}, 0.5f}}), 0)), 0);
}

TEST(FieldViewTest, ALabelReadsStrongerOnlyInRed) {
    EXPECT_TRUE(LabelShowsStronger("<color=red>Lv 12</color>"));
    EXPECT_FALSE(LabelShowsStronger("<color=white>Lv 3</color>"));
    EXPECT_FALSE(LabelShowsStronger("Lv 3"));
}

}  // namespace
}  // namespace content::autoplay
