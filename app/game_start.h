#pragma once
// The game's start, the same in the desktop's program and the page's: once the engine and the data
// folder are set up, the local stand-ins of the phone services the options ask for, then the
// content's boot (content/boot.h), which loads the first scene.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "app/options.h"
#include "platform/input/input.h"
#include "platform/services/house_ad_network.h"

namespace app {

struct GameStart {
    std::uint64_t seed = 0;
    std::filesystem::path dataDir;  // empty: the player's own folder
    platform::services::AdMode ads = platform::services::AdMode::Video;
    // Someone answers the rating dialog and the share sheet (not the bot, not a headless run).
    bool playerAnswers = false;
    std::function<void()> requestQuit;
    // The bot's finger, through the backend's own input; empty: the pointer is the player's alone.
    std::function<void(const platform::PointerState&)> queuePointer;
};

// The ads mode the options ask for: a watched video where someone watches, an instant reward
// headless.
platform::services::AdMode ChosenAds(const Options& options);

void StartGame(const Options& options, GameStart start);

}  // namespace app
