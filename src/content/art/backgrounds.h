#pragma once
// Full-screen backgrounds, 540 x 960 (half the reference canvas; the sprites are registered at 50
// pixels per unit so that the play field is 10.8 x 19.2 world units): the play field's looks, calm
// patterned arenas that keep monsters and their labels readable, one drawn at random for each run;
// the home screen's sky with rays and clouds; the loading screen's glowing dusk.
#include <memory>

#include "platform/render/sprite.h"

namespace content::art {

// The play field's looks, in the order ArtPaths::playFieldBackgrounds names them.
enum class PlayFieldLook { Meadow, Beach, Snow, Night };

class Backgrounds {
public:
    Backgrounds() = delete;

    static constexpr int kWidth = 540, kHeight = 960;
    static constexpr float kPixelsPerUnit = 50;
    static constexpr int kPlayFieldLooks = 4;

    static std::shared_ptr<platform::Image> PlayField(PlayFieldLook look);
    static std::shared_ptr<platform::Image> Menu();
    static std::shared_ptr<platform::Image> Loading();
};

}  // namespace content::art
