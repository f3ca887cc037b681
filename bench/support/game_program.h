#pragma once
// The game program that the benchmarks launching the game start: this build's, or the one
// LE_BENCH_GAME names (another build, to compare with in the same run).
#include <cstdlib>
#include <string>

namespace bench_support {

inline std::string GameProgram() {
    const char* other = std::getenv("LE_BENCH_GAME");
    return other && *other ? other : LE_GAME_PROGRAM;
}

}  // namespace bench_support
