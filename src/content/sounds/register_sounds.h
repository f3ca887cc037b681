#pragma once
// Registers every interface sound, play-field sound and music track at its resource path
// ("Audio/SoundUI/sfx_ui_button", ...). A clip is synthesized once per process: the first time it
// is loaded, or earlier on a preparation queue's worker (a load meanwhile waits for that one). So
// registering again (after an engine reset) costs nothing. Register on the main thread.
#include "content/preparation/preparation_queue.h"

namespace content::sounds {

void RegisterSounds();
// Queue the making of the background track, and of every sound effect.
void PrepareBackgroundMusic(preparation::PreparationQueue& queue);
void PrepareSoundEffects(preparation::PreparationQueue& queue);
// True once the background track is made: loading it then takes no time.
bool IsBackgroundMusicMade();

}  // namespace content::sounds
