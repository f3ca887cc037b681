#pragma once
// The window's icon: the first look of the creature from its avatar, on a rounded plaque in the
// logo's purple, made small enough for a task bar. The page's icons are the same picture at the
// sizes a phone asks for, and a maskable one: the plaque's purple to every edge with the avatar
// inside the central circle that any mask a phone cuts keeps. Main thread only.
#include <memory>

#include "platform/render/sprite.h"

namespace content::art {

class WindowIcon {
public:
    WindowIcon() = delete;

    static constexpr int kSize = 128;
    // The maskable icon's safe zone: a circle of this fraction of the icon's side, centred.
    static constexpr float kMaskableSafeDiameter = 0.8f;

    // `size` pixels square (the page's icons are larger than the window's).
    static std::shared_ptr<platform::Image> Make(int size = kSize);
    // `size` pixels square and opaque to the edges; the avatar stays inside the safe zone.
    static std::shared_ptr<platform::Image> MakeMaskable(int size);
};

}  // namespace content::art
