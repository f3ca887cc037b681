#pragma once
// Registers every piece of art made by code with the resource store, at the paths of ArtPaths.
// Nothing is drawn at registration, nor at a load: each asset is made at its first load, with its
// size but without its pixels, which are drawn when something first reads them (a painter showing
// it, a capture), or ahead on a preparation queue's workers (a read meanwhile waits for that one).
// Either way the asset is kept, so a path is drawn once however often it is loaded. Call once at
// start-up (again after the store's registrations were cleared); register and queue on the main
// thread.
#include <span>
#include <string>
#include <string_view>

#include "content/preparation/preparation_queue.h"

namespace content::art {

void RegisterArt();

// Queues the making and drawing of the art at `paths` (paths that name no art made by code are
// skipped).
void PrepareArt(preparation::PreparationQueue& queue, std::span<const std::string> paths);
// Queues the drawing of the creature skins `skins` (1 to 30) ahead of their first frame.
void PrepareCreatureSkins(preparation::PreparationQueue& queue, std::span<const int> skins);
// True once the art at `path` is made: loading it then takes no time (its pixels may still be
// undrawn).
bool IsArtMade(std::string_view path);
// True once the art at `path` is made and drawn: showing it then takes no time either.
bool IsArtDrawn(std::string_view path);

}  // namespace content::art
