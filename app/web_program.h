#pragma once
// The page's program: the desktop's game in a browser tab. StartPageProgram sets the run up as the
// desktop's RunProgram does (log, seed, the art's preparation, the data folder, the stored
// settings, the services, the content's boot) and returns at once: from then on the browser's
// animation frames run the game (platform/backend/web/frame_loop.h).
//
// The data folder: the player's own is kept in the browser (page_storage.h), read back before the
// game starts, and a second tab waits for the first; a bot run (autoplay) plays on a fresh folder
// in the page's memory, as on the desktop. When the browser keeps nothing the game plays on in
// memory and the page says so. The page's script hears the seed, the game's state, the run report's
// lines and the end (page_watch.h, web/page.js).
#include "app/options.h"

namespace app {

void StartPageProgram(Options options);

}  // namespace app
