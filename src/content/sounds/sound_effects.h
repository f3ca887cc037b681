#pragma once
// The game's sound effects, synthesized: interface clicks, chimes and fanfares, and the play
// field's chomps, buzzes, power-ups and explosions. Each call synthesizes the clip afresh (about a
// millisecond of work per effect); the same identifier always gives the same samples.
#include <memory>

#include "audio/sound_game_play.h"
#include "audio/sound_ui.h"
#include "platform/audio/audio_clip.h"

namespace content::sounds {

// None for NONE or a value outside the enumeration.
std::shared_ptr<platform::AudioClip> MakeSoundUI(game::audio::SoundUI sound);
std::shared_ptr<platform::AudioClip> MakeSoundGamePlay(game::audio::SoundGamePlay sound);

}  // namespace content::sounds
