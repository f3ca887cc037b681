// level-eater: the game's program. See app/options.h for the command line.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/options.h"
#include "app/program.h"
#include "platform/core/log.h"

// Asking for the help or the version also yields no options; CLI11's exit code for those is 0, so
// the program then ends as a success.
int main(int argc, char** argv) {
    const app::ParseOutcome parsed = app::ParseOptions(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    try {
        return app::RunProgram(*parsed.options);
    } catch (const std::exception& e) {
        platform::LogError("level-eater stopped: {}", e.what());
        return EXIT_FAILURE;
    }
}
