#include "platform/engine_reset.h"

#include "platform/audio_mixer.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/main_thread.h"
#include "platform/physics.h"
#include "platform/player_prefs.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/services/services.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui/text_input.h"
#include "platform/world.h"

namespace platform {

void ResetEngine() {
    // Services first: their worker threads stop before the objects they report to go.
    services::Services::Reset();
    World::Reset();
    TweenManager::Reset();
    Physics2D::Reset();
    Time::Reset();
    Input::SetPointerState({});
    Input::ClearPointerCaptures();
    Input::SetKeyboardState({});
    Screen::Reset();
    Input::SetMultiTouchEnabled(true);
    PlayerPrefs::UseMemoryStore();
    ui::TextInput::Reset();
    Resources::ClearRegistrations();
    SceneManager::ClearRegistrations();
    MainThread::Reset();
    AudioMixer::Reset();
    Device::Reset();
}

}  // namespace platform
