#include "content/art/field_looks_ahead.h"

#include <string>
#include <vector>

#include "content/art/art_paths.h"
#include "content/art/looks_ahead.h"
#include "content/art/register_art.h"
#include "content/preparation/preparer.h"

namespace content::art {

void FieldLooksAhead::Update() {
    if (!kDrawsOnlyLooksSoonSeen) return;  // kept, as drawing them again would take a run's frames
    const platform::SpriteRenderer* shown = background.Get();
    if (!shown || !shown->sprite) return;
    // Each frame, since a worker may finish drawing one ahead after the pick; one that is still
    // being drawn is left to a later frame rather than waited for.
    for (const auto& look : looks)
        if (look && look != shown->sprite && look->image()->isDrawn()) look->image()->Undraw();
}

void FieldLooksAhead::OnDestroy() {
    if (!kDrawsOnlyLooksSoonSeen || !preparation::Preparer::instance) return;
    const std::vector<std::string> paths(ArtPaths::playFieldBackgrounds.begin(),
                                         ArtPaths::playFieldBackgrounds.end());
    PrepareArt(preparation::Preparer::instance->queue(), paths);
}

}  // namespace content::art
