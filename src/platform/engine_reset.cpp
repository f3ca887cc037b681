#include "platform/engine_reset.h"

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/player_prefs.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/world.h"

namespace platform {

void ResetEngine() {
    World::Reset();
    TweenManager::Reset();
    Physics2D::Reset();
    Time::Reset();
    Input::SetPointerState({});
    Input::SetMultiTouchEnabled(true);
    PlayerPrefs::UseMemoryStore();
    Resources::ClearRegistrations();
    SceneManager::ClearRegistrations();
}

}  // namespace platform
