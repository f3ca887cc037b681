#pragma once
// AudioOutput: the mixer's way out to the speakers. It opens the window backend's sound output and
// has it pull AudioMixer::Mix on SDL's audio thread; while it is open the output is the mixer's
// clock. When the machine has no output (or it is closed), the frame loop's AudioMixer::Advance
// keeps every position moving and the game plays silently. Open and Close from the main thread.
namespace platform::sdl {

class AudioOutput {
public:
    // False (and a warning logged) when there is no output; true at once when it is already open.
    static bool Open();
    static void Close();
    static bool isOpen();
};

}  // namespace platform::sdl
