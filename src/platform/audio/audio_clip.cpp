#include "platform/audio/audio_clip.h"

#include <stdexcept>

namespace platform {

AudioClip::AudioClip(std::vector<float> samples, int channels, int frequency, std::string name)
    : samples_(std::move(samples)), channels_(channels), frequency_(frequency), name_(std::move(name)) {
    if (channels < 1 || channels > kMaxChannels)
        throw std::invalid_argument("an audio clip has one or two channels");
    if (frequency < 1) throw std::invalid_argument("an audio clip needs a positive frequency");
    frameCount_ = static_cast<int>(samples_.size() / static_cast<std::size_t>(channels));
    samples_.resize(static_cast<std::size_t>(frameCount_) * channels);
}

}  // namespace platform
