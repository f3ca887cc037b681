#pragma once
// What the sound managers do for a source field the scene left empty: take the audio source of the
// manager's own object, or add one, and make sure it does not start anything by itself.
#include "platform/audio/audio.h"
#include "platform/core/object.h"

namespace game::audio {

inline platform::AudioSource* OwnAudioSource(platform::Component& manager) {
    auto* source = manager.GetComponent<platform::AudioSource>();
    if (!source) source = manager.gameObject().AddComponent<platform::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

}  // namespace game::audio
