#pragma once
// The leaderboard's country flags, simplified to read at row size: 120 x 80 images with rounded
// corners, a bold outline and a gloss, one per game::save::Country. ANDO is drawn as Indonesia's
// red-over-white flag.
#include <array>
#include <memory>
#include <string_view>

#include "content/art/art_canvas.h"
#include "save/country.h"

namespace content::art {

class Flags {
public:
    Flags() = delete;

    static constexpr int kWidth = 120, kHeight = 80;
    static constexpr int kCount = static_cast<int>(game::save::Country::GREENLAND) + 1;

    // The member name of the country ("VN", "GREENLAND"); empty for a value without a flag.
    static std::string_view Name(game::save::Country country);
    static std::shared_ptr<platform::Image> Make(game::save::Country country);
};

}  // namespace content::art
