#pragma once
// Full-screen backgrounds, 540 x 960 (half the reference canvas; the sprites are registered at 50
// pixels per unit so that the play field is 10.8 x 19.2 world units): the play field, a calm
// patterned arena that keeps monsters and their labels readable; the home screen's sky with
// rays and clouds; the loading screen's glowing dusk.
#include <memory>

#include "platform/render/sprite.h"

namespace content::art {

class Backgrounds {
public:
    Backgrounds() = delete;

    static constexpr int kWidth = 540, kHeight = 960;
    static constexpr float kPixelsPerUnit = 50;

    static std::shared_ptr<platform::Image> PlayField();
    static std::shared_ptr<platform::Image> Menu();
    static std::shared_ptr<platform::Image> Loading();
};

}  // namespace content::art
