#pragma once
// AudioClip: a sound held in memory as 16-bit PCM, interleaved when it has two channels: as heard
// from a speaker it is the float the sound was made in (the step between two values lies some
// 90 dB below full scale), at half the memory. Clips are immutable once made, so the audio thread
// may read one while the main thread hands it around (share them as shared_ptr; the resource
// store does).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace platform {

class AudioClip : public Asset {
public:
    static constexpr int kMaxChannels = 2;
    // The stored value of full scale (1.0): -1 and 1 are stored as -32767 and 32767.
    static constexpr float kFullScale = 32767;
    // Between two stored values: a float sample comes back within half of it.
    static constexpr float kStep = 1 / kFullScale;

    // Samples already in 16 bits, as a decoder hands them over.
    struct Pcm16 {
        std::vector<std::int16_t> samples;
    };

    // `samples` interleaved by channel; a trailing partial frame is dropped. Floats are clamped to
    // [-1, 1] and rounded to the nearest 16-bit value. Throws std::invalid_argument for a channel
    // count other than 1 or 2 or a frequency below 1.
    AudioClip(std::span<const float> samples, int channels, int frequency, std::string name = {});
    AudioClip(Pcm16 samples, int channels, int frequency, std::string name = {});

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // frames per second
    int frameCount() const { return frameCount_; }
    float length() const { return static_cast<float>(frameCount_) / static_cast<float>(frequency_); }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    const std::string& name() const { return name_; }

    // The sample of `channel` (0 left, 1 right) at `frame`, in [-1, 1]; a mono clip answers the
    // same for both.
    float Sample(int frame, int channel) const {
        return samples_[static_cast<std::size_t>(frame) * channels_ + (channels_ == 1 ? 0 : channel)] * kStep;
    }

private:
    std::vector<std::int16_t> samples_;
    int channels_;
    int frequency_;
    int frameCount_ = 0;
    std::string name_;
};

}  // namespace platform
