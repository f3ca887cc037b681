#pragma once
// The window backend's sound output: SDL's default device as float stereo at 44.1 kHz, opened when
// the window opens. Whatever fills it plugs in with SetAudioCallback; until then, or when the
// machine has no device, the game goes on silently (the callback is simply not called).
//
// The callback runs on SDL's audio thread: it must only mix (no game calls, no blocking). Setting
// or clearing it waits for a callback in progress to finish. Open from any one thread (the window
// backend opens it beside the first frames); Close from the main thread, once no Open is under way.
#include <functional>

namespace platform::sdl {

class SdlAudioOutput {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Writes `frames` interleaved stereo frames of float samples into `out`.
    using Callback = std::function<void(float* out, int frames)>;

    // Opens and starts the default device; false (a warning logged) when there is none. True at
    // once when it is already open.
    static bool Open();
    static void Close();
    static bool isOpen();
    // None: silence.
    static void SetAudioCallback(Callback callback);
};

}  // namespace platform::sdl
