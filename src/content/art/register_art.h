#pragma once
// Registers every piece of art made by code with the resource store, at the paths of ArtPaths.
// Nothing is drawn at registration: each asset is made at its first load, or ahead of it on a
// preparation queue's workers (a load meanwhile waits for that one), and then kept, so a path is
// drawn once however often it is loaded. Call once at start-up (again after the store's
// registrations were cleared); register and queue on the main thread.
#include <span>
#include <string>
#include <string_view>

#include "content/preparation/preparation_queue.h"

namespace content::art {

void RegisterArt();

// Queues the making of the art at `paths` (paths that name no art made by code are skipped).
void PrepareArt(preparation::PreparationQueue& queue, std::span<const std::string> paths);
// Queues the drawing of the creature skins `skins` (1 to 30) ahead of their first frame.
void PrepareCreatureSkins(preparation::PreparationQueue& queue, std::span<const int> skins);
// True once the art at `path` is made: loading it then takes no time.
bool IsArtMade(std::string_view path);

}  // namespace content::art
