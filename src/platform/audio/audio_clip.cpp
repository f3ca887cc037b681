#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

std::vector<std::int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float sample) {
        // Anything that is not a number is silence rather than whatever the cast would make of it.
        const float clamped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
        return static_cast<std::int16_t>(std::lround(clamped * AudioClip::kFullScale));
    });
    return pcm;
}

}  // namespace

AudioClip::AudioClip(std::span<const float> samples, int channels, int frequency, std::string name)
    : AudioClip(Pcm16{ToPcm16(samples)}, channels, frequency, std::move(name)) {}

AudioClip::AudioClip(Pcm16 samples, int channels, int frequency, std::string name)
    : samples_(std::move(samples.samples)),
      channels_(channels),
      frequency_(frequency),
      name_(std::move(name)) {
    if (channels < 1 || channels > kMaxChannels)
        throw std::invalid_argument("an audio clip has one or two channels");
    if (frequency < 1) throw std::invalid_argument("an audio clip needs a positive frequency");
    frameCount_ = static_cast<int>(samples_.size() / static_cast<std::size_t>(channels));
    samples_.resize(static_cast<std::size_t>(frameCount_) * channels);
}

}  // namespace platform
