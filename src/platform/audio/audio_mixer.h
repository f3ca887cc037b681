#pragma once
// AudioMixer: sums every sounding AudioSource into float stereo frames at 44.1 kHz.
//
// One of two clocks drives it, never both. An open output device pulls frames through Mix() from
// its own audio thread (see AudioOutput). Without a device, the frame loop calls Advance() with
// each frame's real seconds, which moves every playback position on as if the sound had been
// heard. Either way positions follow real time (the game's time scale does not touch audio), and a
// muted source keeps playing silently.
//
// Thread-safe: every operation takes the mixer's lock, and AudioSource changes its channel only
// under that lock, so the main thread and the audio thread never see half an update.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

class AudioClip;

// One sound being played: a clip and where it is, in the clip's own frames.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;
    float volumeScale = 1;
};

// The playback state of one AudioSource: owned by the source, read by the mixer, touched only
// under the mixer's lock.
struct AudioChannel {
    AudioVoice main;       // the source's own clip, started by Play
    bool playing = false;  // the main voice is started and has neither ended nor been stopped
    bool paused = false;   // the main voice and every one-shot hold still
    bool loop = false;
    bool mute = false;
    float volume = 1;
    std::vector<AudioVoice> oneShots;
};

class AudioMixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Writes `frames` interleaved stereo frames: every audible voice summed, then clamped to
    // [-1, 1]; every position moves on by `frames`. This is what an output device's callback calls.
    static void Mix(float* out, int frames);
    // Moves every position on by `seconds` of real time without producing anything. Ignored while
    // a device is open, since the device is the clock then.
    static void Advance(float seconds);

    // Set by the output device when it opens and closes.
    static void SetDeviceOpen(bool open);
    static bool deviceOpen();

    // AudioSource attaches its channel for as long as it exists.
    static void Attach(AudioChannel& channel);
    static void Detach(AudioChannel& channel);
    // Held while a source changes its channel.
    [[nodiscard]] static std::unique_lock<std::mutex> Lock();
    static std::size_t channelCount();

    // Back to the state at start: forgets the fraction of a frame that Advance carries over.
    // Sources detach themselves when they are destroyed.
    static void Reset();
};

}  // namespace platform
