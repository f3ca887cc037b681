#pragma once
// AudioClip: a sound held in memory as 32-bit float PCM, interleaved when it has two channels.
// Clips are immutable once made, so the audio thread may read one while the main thread hands it
// around (share them as shared_ptr; the resource store does).
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace platform {

class AudioClip : public Asset {
public:
    static constexpr int kMaxChannels = 2;

    // `samples` interleaved by channel; a trailing partial frame is dropped. Throws
    // std::invalid_argument for a channel count other than 1 or 2 or a frequency below 1.
    AudioClip(std::vector<float> samples, int channels, int frequency, std::string name = {});

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // frames per second
    int frameCount() const { return frameCount_; }
    float length() const { return static_cast<float>(frameCount_) / static_cast<float>(frequency_); }
    const std::vector<float>& samples() const { return samples_; }
    const std::string& name() const { return name_; }

    // The sample of `channel` (0 left, 1 right) at `frame`; a mono clip answers the same for both.
    float Sample(int frame, int channel) const {
        return samples_[static_cast<std::size_t>(frame) * channels_ + (channels_ == 1 ? 0 : channel)];
    }

private:
    std::vector<float> samples_;
    int channels_;
    int frequency_;
    int frameCount_;
    std::string name_;
};

}  // namespace platform
