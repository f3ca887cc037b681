#include "playfield/effects/effect_rotation.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "support/engine_fixture.h"

namespace {

using game::playfield::EffectRotation;
using platform::GameObject;

constexpr float kFrame = platform::headless::HeadlessBackend::kFrameSeconds;

class EffectRotationTest : public testing_support::EngineFixture {};

TEST_F(EffectRotationTest, ASpinRunsOnlyWhileEnabledAndRestartsFromWhereItStands) {
    EffectRotation* spin = nullptr;
    {
        platform::BuildScope build;
        GameObject* object = GameObject::Create("Rays");
        object->transform().SetRotation(-90);  // brought into [0, 360): 270
        spin = object->AddComponent<EffectRotation>();
    }
    Step();
    EXPECT_TRUE(spin->IsSpinning());
    StepSeconds(1.0f);
    // Halfway through the turn from 270 to 360.
    EXPECT_NEAR(spin->transform().rotation(), 315, 1.5f);

    spin->gameObject().SetActive(false);
    EXPECT_FALSE(spin->IsSpinning());
    const float stopped = spin->transform().rotation();
    spin->gameObject().SetActive(true);
    Step();
    // One spin, started afresh from the angle it stopped at.
    EXPECT_NEAR(spin->transform().rotation(), stopped + (360 - stopped) * kFrame / 2, 0.1f);

    platform::Time::SetTimeScale(0);
    const float paused = spin->transform().rotation();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(spin->transform().rotation(), paused);
}

}  // namespace
