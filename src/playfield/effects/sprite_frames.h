#pragma once
// SpriteFrames: plays a short flip-book on a sprite renderer each time its object is enabled: the
// frames in order over `seconds` of scaled time, then the last frame holds until the object is
// disabled (a pooled kill effect stays out a little longer than its burst).
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}  // namespace platform

namespace game::playfield {

class SpriteFrames : public platform::Component {
public:
    // Editor values.
    platform::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<std::shared_ptr<platform::Sprite>> frames;
    float seconds = 0.5f;

    void OnEnable() override;
    void Update() override;

private:
    void Show(std::size_t frame);
    float elapsed_ = 0;
};

}  // namespace game::playfield
