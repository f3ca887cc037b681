#pragma once
// Ctrl-C (SIGINT) and SIGTERM end a run as closing the window does: after the current frame, with
// the quit notice sent and a temporary data folder removed. A second one ends the process at once,
// for a run that no longer reaches the end of its frame.
namespace app {

class StopSignals {
public:
    // Catches both from now on (before the window opens, so that SDL leaves them to us).
    static void Catch();
    static bool received();
};

}  // namespace app
