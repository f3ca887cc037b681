#include "app/game_start.h"

#include <utility>

#include "content/boot.h"
#include "platform/services/services.h"

namespace app {

// Frames on the fixed step play as a headless run does, so the same seed gives the same run on
// either, the page included.
platform::services::AdMode ChosenAds(const Options& options) {
    return options.ads.value_or(options.headless || options.fixedStep ? platform::services::AdMode::Instant
                                                                      : platform::services::AdMode::Video);
}

void StartGame(const Options& options, GameStart start) {
    platform::services::InstallLocalServices({start.ads, start.playerAnswers, start.playerAnswers});
    content::BootOptions boot;
    boot.seed = start.seed;
    boot.dataDir = std::move(start.dataDir);
    boot.adsMode = start.ads;
    boot.autoplay = options.autoplay;
    boot.runs = options.runs;
    boot.reportFile = options.reportFile;
    boot.headless = options.headless;
    boot.requestQuit = std::move(start.requestQuit);
    boot.queuePointer = std::move(start.queuePointer);
    content::Boot(boot);
}

}  // namespace app
