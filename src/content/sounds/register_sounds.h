#pragma once
// Registers every interface sound, play-field sound and music track at its resource path
// ("Audio/SoundUI/sfx_ui_button", ...). A clip is synthesized once per process: the first time it
// is loaded, or earlier on a preparation queue's worker (a load meanwhile waits for that one). So
// registering again (after an engine reset) costs nothing. Where nothing can hear the game (a
// headless run has no sound output), every path holds one short silent clip instead, and nothing
// is synthesized: the sources play it as they would the sound, and the game never reads a sound's
// length or samples. Register on the main thread.
#include "content/preparation/preparation_queue.h"

namespace content::sounds {

enum class Hearing { Heard, Unheard };

void RegisterSounds(Hearing hearing = Hearing::Heard);
// Queue the making of the background track, and of every sound effect.
void PrepareBackgroundMusic(preparation::PreparationQueue& queue);
void PrepareSoundEffects(preparation::PreparationQueue& queue);
// True once the background track is made: loading it then takes no time.
bool IsBackgroundMusicMade();
// True when loading what is registered for the track takes no time: it is made, or it is the
// silent stand-in.
bool IsBackgroundMusicReady();

}  // namespace content::sounds
