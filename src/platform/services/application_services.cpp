#include "platform/services/application_services.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <map>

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
    if (!link.starts_with("https://") && !link.starts_with("http://")) {
        LogWarning("refused to open a link that is not http(s)");
        return false;
    }
    LogInfo("open this link in your browser: {}", link);
    return true;
}

std::uint64_t ApplicationServices::AddLowMemoryHandler(LowMemoryHandler handler) {
    const std::uint64_t id = State().nextId++;
    State().handlers.emplace(id, std::move(handler));
    return id;
}

void ApplicationServices::RemoveLowMemoryHandler(std::uint64_t id) { State().handlers.erase(id); }

// Ids grow and the map is ordered by them, so handlers run in order of registration; one removed
// by an earlier handler in the same round still runs.
void ApplicationServices::RaiseLowMemory() {
    LogWarning("low memory");
    const auto handlers = State().handlers;  // a handler may unregister itself
    for (const auto& [id, handler] : handlers) handler();
}

// glibc's allocator can give freed pages back and map large blocks apart; a page's memory (the
// browser build's allocator) only ever grows, so there both are nothing to do.
void ApplicationServices::ReclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void ApplicationServices::MapLargeBlocksApart() {
    // Screen-sized pictures (the share card, a capture, decoded images: 6 to 8 MB each) come and go
    // all through a session. By default the allocator raises its mapping threshold to the size of
    // each mapped block freed, so after the first picture the next ones land in the heap, and the
    // holes they leave there rarely fit the next picture: the peak memory climbed run after run.
#if defined(__GLIBC__)
    constexpr int kMappedFromBytes = 256 * 1024;
    // Only an optimisation: another allocator (a sanitizer's) ignores it.
    if (mallopt(M_MMAP_THRESHOLD, kMappedFromBytes) != 1)
        LogDebug("the allocator keeps its own threshold for mapping large blocks");
#endif
}

// Ids restart at 1 here, so an id kept from before a reset may name a newer handler.
void ApplicationServices::Reset() { State() = {}; }

const ResetRegistration kReset{ResetStage::ClearState, &ApplicationServices::Reset};

}  // namespace platform::services
