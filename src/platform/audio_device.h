#pragma once
// AudioDevice: the machine's sound output, fed by the AudioMixer from SDL's audio thread (float
// stereo at the mixer's rate). While it is open the device is the mixer's clock; when it is closed,
// or the machine has no output, the mixer is advanced by the frame loop instead and the game goes
// on silently. Open and Close from the main thread.
namespace platform {

class AudioDevice {
public:
    // Opens the default output and starts it. False (and a warning logged) when there is none;
    // true at once when it is already open.
    static bool Open();
    // Stops and closes the output; the mixer falls back to the frame loop's clock.
    static void Close();
    static bool isOpen();
};

}  // namespace platform
