#include "platform/services/application_services.h"

#include <map>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"

namespace platform::services {
namespace {
struct LowMemoryState {
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, ApplicationServices::LowMemoryHandler> handlers;
};
LowMemoryState& State() {
    static LowMemoryState state;
    return state;
}
}  // namespace

bool ApplicationServices::OpenURL(std::string_view link) {
    LE_ASSERT_MAIN_THREAD();
    if (!link.starts_with("https://") && !link.starts_with("http://")) {
        LogWarning("refused to open a link that is not http(s)");
        return false;
    }
    LogInfo("open this link in your browser: {}", link);
    return true;
}

std::uint64_t ApplicationServices::AddLowMemoryHandler(LowMemoryHandler handler) {
    LE_ASSERT_MAIN_THREAD();
    const std::uint64_t id = State().nextId++;
    State().handlers.emplace(id, std::move(handler));
    return id;
}

void ApplicationServices::RemoveLowMemoryHandler(std::uint64_t id) {
    LE_ASSERT_MAIN_THREAD();
    State().handlers.erase(id);
}

void ApplicationServices::RaiseLowMemory() {
    LE_ASSERT_MAIN_THREAD();
    LogWarning("low memory");
    const auto handlers = State().handlers;  // a handler may unregister itself
    for (const auto& [id, handler] : handlers) handler();
}

void ApplicationServices::Reset() {
    LE_ASSERT_MAIN_THREAD();
    State() = {};
}

const ResetRegistration kReset{ResetStage::ClearState, &ApplicationServices::Reset};

}  // namespace platform::services
