#pragma once
// Registers every piece of art made by code with the resource store, at the paths of ArtPaths.
// Nothing is drawn at registration: each asset is made at its first load and then kept, so a path
// is drawn once however often it is loaded. Call once at start-up (again after the store's
// registrations were cleared); main thread.

namespace content::art {

void RegisterArt();

}  // namespace content::art
