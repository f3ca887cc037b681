#pragma once
// What the application asks of the operating system beside the frame loop: opening a link and
// the low-memory warning. Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform::services {

class ApplicationServices {
public:
    // Accepts http and https links only. The desktop build opens no browser, so that nothing it
    // runs reaches outside hosts: the link is logged for the player to open. False when refused.
    static bool OpenURL(std::string_view link);

    using LowMemoryHandler = std::function<void()>;
    // Registers a handler for the low-memory warning; the id unregisters it.
    static std::uint64_t AddLowMemoryHandler(LowMemoryHandler handler);
    static void RemoveLowMemoryHandler(std::uint64_t id);
    // Raises the warning (the backend when the system runs short, tests): every handler runs.
    static void RaiseLowMemory();

    static void Reset();
};

}  // namespace platform::services
