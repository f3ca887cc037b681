#pragma once
// AudioOutput: the mixer's way out to the speakers. It opens the window backend's sound output and
// has it pull AudioMixer::Mix on SDL's audio thread; while it is open the output is the mixer's
// clock. When the machine has no output (or it is closed), the frame loop's AudioMixer::Advance
// keeps every position moving and the game plays silently. Open from any one thread: the window
// backend opens the output on a thread of its own beside the first frames, since opening may take
// a tenth of a second. The rest from the main thread, once no Open is under way.
namespace platform::sdl {

class AudioOutput {
public:
    // False (and a warning logged) when there is no output; true at once when it is already open.
    static bool Open();
    static void Close();
    static bool isOpen();
};

}  // namespace platform::sdl
