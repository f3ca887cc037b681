#pragma once
// The window's icon: the first look of the creature from its avatar, on a rounded plaque in the
// logo's purple, made small enough for a task bar. Main thread only.
#include <memory>

#include "platform/render/sprite.h"

namespace content::art {

class WindowIcon {
public:
    WindowIcon() = delete;

    static constexpr int kSize = 128;

    // `size` pixels square (the page's icons are larger than the window's).
    static std::shared_ptr<platform::Image> Make(int size = kSize);
};

}  // namespace content::art
