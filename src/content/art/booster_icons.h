#pragma once
// The six boosters' pictures: a heart (life), a shield, an experience gem, a bomb, a crown
// (maximum level) and a chest of coins. The icons under "Icons/Booster/" are 200 x 200 images of
// them; the same drawings serve the field's boosters and the buttons of missed boosters.
#include <memory>

#include "content/art/art_canvas.h"
#include "rules/booster_type.h"

namespace content::art {

class BoosterIcons {
public:
    BoosterIcons() = delete;

    static constexpr int kIconSize = 200;

    // The booster's picture centred on `centre`, fitting a square of `size`; nothing for None.
    static void Draw(ArtCanvas& canvas, game::rules::BoosterType type, Vector2 centre, float size);
    // A kIconSize square image of it (transparent for None).
    static std::shared_ptr<platform::Image> Make(game::rules::BoosterType type);
};

}  // namespace content::art
