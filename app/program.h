#pragma once
// Runs the game with the given options: picks the backend (the window where there is a display,
// else headless, said so in the log), seeds the random generator, points the data folder, boots the
// content and runs the frame loop. Returns the process's exit code.
#include "app/options.h"

namespace app {

int RunProgram(Options options);

}  // namespace app
