#include "platform/input/application_pause.h"

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/world.h"

namespace platform {
namespace {
std::uint8_t& Holders() {
    static std::uint8_t holders = 0;
    return holders;
}
}  // namespace

void ApplicationPause::Set(Source source, bool paused) {
    LE_ASSERT_MAIN_THREAD();
    const bool before = Holders() != 0;
    const auto bit = static_cast<std::uint8_t>(source);
    Holders() = paused ? (Holders() | bit) : (Holders() & ~bit);
    const bool after = Holders() != 0;
    if (after != before) World::SendApplicationPause(after);
}

bool ApplicationPause::paused() {
    LE_ASSERT_MAIN_THREAD();
    return Holders() != 0;
}

void ApplicationPause::Reset() {
    LE_ASSERT_MAIN_THREAD();
    Holders() = 0;
}

const ResetRegistration kReset{ResetStage::ClearState, &ApplicationPause::Reset};

}  // namespace platform
