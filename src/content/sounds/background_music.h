#pragma once
// The background track, synthesized: eight bars of a light, bouncy tune in C major at 112 beats a
// minute (drums, bass, plucked arpeggios, a soft pad and an echoing lead), about 17 seconds in
// stereo. Every note's tail wraps round to the start, so the clip loops without a seam. Takes
// a few tens of milliseconds; the same samples every time.
#include <memory>

#include "platform/audio_clip.h"

namespace content::sounds {

std::shared_ptr<platform::AudioClip> MakeBackgroundMusic();

}  // namespace content::sounds
