#pragma once
// Ctrl-C (SIGINT), SIGTERM and SIGHUP (the terminal closed) end a run as closing the window does:
// after the current frame, with the quit notice sent and a temporary data folder removed. A second
// one ends the process at once, for a run that no longer reaches the end of its frame. SIGPIPE is
// ignored: a log read through a pipe that closed early (`| head`) must not end the game; the write
// fails instead, and logging goes on without it.
namespace app {

class StopSignals {
public:
    // Catches them from now on (before the window opens, so that SDL leaves them to us).
    static void Catch();
    static bool received();
};

}  // namespace app
