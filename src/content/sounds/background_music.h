#pragma once
// The background track, synthesized: eight bars of a light, bouncy tune in C major at 112 beats a
// minute (drums, bass, plucked arpeggios, a soft pad and an echoing lead), about 17 seconds in
// stereo. Every note's tail wraps round to the start, so the clip loops without a seam. Takes
// a few hundred milliseconds and one buffer of the track's size; the same samples every time. A stop
// token that fires meanwhile makes it give up by throwing PreparationCancelled.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/worker_thread.h"

namespace content::sounds {

std::shared_ptr<platform::AudioClip> MakeBackgroundMusic(platform::StopToken stop = {});

}  // namespace content::sounds
