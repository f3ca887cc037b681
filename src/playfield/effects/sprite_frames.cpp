#include "playfield/effects/sprite_frames.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"

namespace game::playfield {

void SpriteFrames::OnEnable() {
    elapsed_ = 0;
    Show(0);
}

void SpriteFrames::Update() {
    // With no frames, size() - 1 below would wrap around.
    if (frames.empty() || seconds <= 0) return;
    elapsed_ += platform::Time::deltaTime();
    const auto frame = static_cast<std::size_t>(elapsed_ / seconds * static_cast<float>(frames.size()));
    // With 4 frames over 0.5 s, 0.3 s gives 2; 0.6 s gives 4, held at 3.
    Show(std::min(frame, frames.size() - 1));
}

void SpriteFrames::Show(std::size_t frame) {
    if (spriteRenderer && frame < frames.size()) spriteRenderer->sprite = frames[frame];
}

}  // namespace game::playfield
