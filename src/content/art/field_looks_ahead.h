#pragma once
// FieldLooksAhead: the run's field looks, of which the director shows one, picked as the run's
// scene starts. A window draws all of them ahead, since the pick is not known before; once it is
// made, the others give their pictures' memory back (they are drawn again on a later read), also
// when a worker draws one after the pick, and when the run's scene goes they are drawn ahead again
// for the next run. Headless, where nothing
// is drawn ahead, it lets go of nothing that was drawn; nor where there are no worker threads
// (kDrawsOnlyLooksSoonSeen). Main thread only.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::art {

class FieldLooksAhead : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> background;  // what the director shows the pick on
    std::vector<std::shared_ptr<platform::Sprite>> looks;

    // Every Update comes after the director's pick, which it makes in its OnStart.
    void Update() override;
    void OnDestroy() override;
};

}  // namespace content::art
