#pragma once
// The game's entry point: the program sets up the engine (random seed, data folder, backend) and
// calls Boot once, before the first frame. Boot registers the scenes and loads the first one.
//
// Much of what the game shows and plays is made by code and takes a while to make (the music
// above all), so a window's run makes it ahead on background workers: StartPreparing registers the
// art and the sounds and starts that work. The program calls it first thing when it opens a window,
// so that the work overlaps opening it; Boot calls it itself when the program did not. A headless
// run is neither watched nor heard: Boot makes nothing ahead for it (and stops what the program
// started for a window that did not open), each piece of art is made when first loaded, with its
// size, and drawn only if something reads its pixels (a capture: nothing else draws headless; the
// creature's skins likewise), and its sounds are silent stand-ins, so the music is never made.
// What is made is the same either way: the results never depend on it.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/input/input.h"
#include "platform/services/house_ad_network.h"

namespace content {

struct BootOptions {
    std::uint64_t seed = 0;                              // platform::Random is already seeded with it
    std::filesystem::path dataDir;                       // empty: the default folders (Paths is already told)
    platform::services::AdMode adsMode =
        platform::services::AdMode::Video;               // the local services are installed with it
    bool autoplay = false;                               // a bot plays
    int runs = 1;                                        // runs the bot plays before the demo ends
    std::filesystem::path reportFile;                    // the bot appends a line per run; empty: none
    bool headless = false;                               // no window: nobody watches or touches
    // Ends the program after the current frame (the autoplay demo calls it when it is done).
    std::function<void()> requestQuit;
    // Sets the pointer for the next frame, through the backend's own input (empty in a window run
    // without the bot, where the pointer is the user's alone).
    std::function<void(const platform::PointerState&)> queuePointer;
};

void StartPreparing();
void Boot(const BootOptions& options);

}  // namespace content
