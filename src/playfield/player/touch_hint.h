#pragma once
// TouchHint: what a touch on the play field hides. The creature's control state asks the one in the
// scene to hide at every press; the hint itself (a screen piece, in a layer above the play field)
// publishes itself here when created. Main thread only.
#include "framework/scene_instance.h"
#include "platform/core/component.h"

namespace game::playfield {

class TouchHint : public platform::Component {
public:
    static inline framework::SceneInstance<TouchHint> instance;

    // Called at every press on the field, whether or not the hint shows.
    virtual void Hide() = 0;
};

}  // namespace game::playfield
