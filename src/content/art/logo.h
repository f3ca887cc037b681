#pragma once
// The game's logo: "LEVEL EATER" in bubbly letters on a purple plaque, with the first bowl
// creature peeking over its corner. The still image is "UI/Logo"; the skeleton data animates it
// with "logo_1" (0.8 s: the plaque pops up and the letters drop in one after another) and "idle"
// (a 2 s loop: the letters bob in a wave). One skin, "default". Made on any thread: the preparation
// workers make both ahead of the screens that show them.
#include <memory>

#include "platform/core/math.h"
#include "platform/render/skeleton.h"
#include "platform/render/sprite.h"

namespace content::art {

class Logo {
public:
    Logo() = delete;

    static constexpr int kWidth = 860, kHeight = 420;
    static constexpr float kIntroSeconds = 0.8f;
    static constexpr float kIdleSeconds = 2.0f;
    static constexpr platform::Vector2 kWorldSize{8.6f, 4.2f};

    static std::shared_ptr<platform::Image> MakeImage();
    static std::shared_ptr<platform::SkeletonData> MakeData();
};

}  // namespace content::art
