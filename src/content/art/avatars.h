#pragma once
// The player's avatars "Icons/Player/lv_1" to "lv_30": each of the creature's 30 looks as a
// portrait on a round badge whose colour deepens with the skin's rank, so that the HUD's current
// and next evolution read at a glance.
#include <memory>

#include "platform/render/sprite.h"

namespace content::art {

class Avatars {
public:
    Avatars() = delete;

    static constexpr int kSize = 200;

    // `size` pixels square (the page's largest icon shows one larger than the game does).
    static std::shared_ptr<platform::Image> Make(int skin, int size = kSize);
};

}  // namespace content::art
