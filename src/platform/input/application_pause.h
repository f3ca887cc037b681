#pragma once
// Whether the application is in the background, as its components hear it through
// OnApplicationPause. More than one thing can hold it there at once: the window (minimised or not
// in front, as the backend reports) and a system sheet shown over the game (the share sheet). The
// components hear the application paused when the first of them takes hold and resumed when the
// last lets go, and never the same notice twice in a row: a window brought back to the front while
// the share sheet is still up resumes nothing. Main thread only.
#include <cstdint>

namespace platform {

class ApplicationPause {
public:
    enum class Source : std::uint8_t { Window = 1, ShareSheet = 2 };

    // `source` holds the application in the background, or lets go of it.
    static void Set(Source source, bool paused);
    static bool paused();

    static void Reset();
};

}  // namespace platform
