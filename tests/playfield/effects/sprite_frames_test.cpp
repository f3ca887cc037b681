#include "playfield/effects/sprite_frames.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace {

using game::playfield::SpriteFrames;
using platform::GameObject;

class SpriteFramesTest : public testing_support::EngineFixture {};

TEST_F(SpriteFramesTest, AFlipBookShowsItsFramesInOrderAndHoldsTheLast) {
    std::vector<std::shared_ptr<platform::Sprite>> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(std::make_shared<platform::Sprite>(std::make_shared<platform::Image>(4, 4)));
    SpriteFrames* flipBook = nullptr;
    {
        platform::BuildScope build;
        GameObject* object = GameObject::Create("Burst");
        auto* renderer = object->AddComponent<platform::SpriteRenderer>();
        flipBook = object->AddComponent<SpriteFrames>();
        flipBook->spriteRenderer = renderer;
        flipBook->frames = frames;
        flipBook->seconds = 0.5f;
    }
    auto shown = [&] { return flipBook->spriteRenderer->sprite; };
    EXPECT_EQ(shown(), frames[0]);
    StepSeconds(0.25f);
    EXPECT_EQ(shown(), frames[2]);
    StepSeconds(1.0f);
    EXPECT_EQ(shown(), frames[4]);

    // Taken from its pool again, it starts over.
    flipBook->gameObject().SetActive(false);
    flipBook->gameObject().SetActive(true);
    EXPECT_EQ(shown(), frames[0]);
}

}  // namespace
