#include "app/game_start.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/options.h"

namespace {
using platform::services::AdMode;

// A run on the fixed step plays its ads as a headless run does, so that the same seed gives the
// same run in a window, headless and in the page; a mode given on the command line always wins.
TEST(GameStartTest, TheAdsFollowHowTheFramesRun) {
    struct Case {
        bool headless;
        bool fixedStep;
        std::optional<AdMode> given;
        AdMode chosen;
    };
    const Case cases[] = {
        {false, false, std::nullopt, AdMode::Video},       {true, false, std::nullopt, AdMode::Instant},
        {false, true, std::nullopt, AdMode::Instant},      {true, true, std::nullopt, AdMode::Instant},
        {false, true, AdMode::Video, AdMode::Video},       {true, false, AdMode::Never, AdMode::Never},
    };
    for (const Case& c : cases) {
        app::Options options;
        options.headless = c.headless;
        options.fixedStep = c.fixedStep;
        options.ads = c.given;
        EXPECT_EQ(app::ChosenAds(options), c.chosen) << c.headless << c.fixedStep;
    }
}
}  // namespace
