#pragma once
// Registers every interface sound, play-field sound and music track at its resource path
// ("Audio/SoundUI/sfx_ui_button", ...). A clip is synthesized the first time it is loaded and kept
// for the rest of the process, so registering again (after an engine reset) costs nothing. Main
// thread.
namespace content::sounds {

void RegisterSounds();

}  // namespace content::sounds
