#include "platform/tween.h"

namespace platform {
void TweenManager::Advance(float, float) {}
void TweenManager::Reset() {}
}  // namespace platform
