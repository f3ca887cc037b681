#pragma once
// Runs the game with the given options: sends the log to stderr, seeds the random generator, picks
// the backend (the window where there is a display, else headless, said so in the log), points and
// names the data folder (see RunDataFolder), boots the content and runs the frame loop until the
// game, a close request or a stop signal ends it. Returns the process's exit code.
#include "app/options.h"

namespace app {

int RunProgram(Options options);

}  // namespace app
