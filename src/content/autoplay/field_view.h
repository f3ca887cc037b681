#pragma once
// What the bot sees of the play field, taken from what the screen shows and nothing else: where the
// creature, the monsters and the boosters are drawn, how large each monster is drawn, and the colour
// of each monster's level label (red: stronger than the creature, white: edible). A monster without
// a readable label and drawn large is the boss. Levels, timers and spawn plans stay unread.
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace content::autoplay {

struct SeenThing {
    enum class Kind { Edible, Stronger, Boss, Booster };
    Kind kind = Kind::Edible;
    platform::Vector2 position;  // world units
    float radius = 0;            // drawn size, world units
};

struct FieldView {
    bool creatureShown = false;
    platform::Vector2 creature;
    platform::Vector2 creatureOnScreen;  // pixels
    float pixelsPerUnit = 1;             // of the screen, along y
    platform::Vector2 viewMin, viewMax;  // the visible world rectangle
    std::vector<SeenThing> things;
};

class SceneIndex;

// Fills `view` from the scene on screen, as `scene` holds it (the list is reused, so that looking
// allocates nothing once it has grown).
void LookAtField(FieldView& view, const SceneIndex& scene);

// The label's colour as the screen draws it: "<color=red>Lv 7</color>" reads as stronger.
bool LabelShowsStronger(const std::string_view labelText);

}  // namespace content::autoplay
