#include "app/window_settings.h"

#include <gtest/gtest.h>

#include "platform/core/engine_reset.h"
#include "platform/storage/player_prefs.h"

namespace {

using app::Options;
using app::WindowSettings;
using platform::PlayerPrefs;
using platform::sdl::WindowPlacement;

class WindowSettingsTest : public testing::Test {
protected:
    WindowSettingsTest() { PlayerPrefs::UseMemoryStore(); }
    ~WindowSettingsTest() override { platform::ResetEngine(); }
};

TEST_F(WindowSettingsTest, TheLastPlacementComesBackUnlessTheCommandLineSaysOtherwise) {
    EXPECT_EQ(WindowSettings::Load({}), (WindowPlacement{540, 960, false})) << "a first launch";

    WindowSettings::Save({720, 1280, true});
    EXPECT_EQ(WindowSettings::Load({}), (WindowPlacement{720, 1280, true}));

    // windowGiven puts the given size ahead of the stored one. The options carry no fullscreen
    // request, so the stored true still counts.
    Options sized;
    sized.windowWidth = 400;
    sized.windowHeight = 700;
    sized.windowGiven = true;
    EXPECT_EQ(WindowSettings::Load(sized), (WindowPlacement{400, 700, true}));

    WindowSettings::Save({720, 1280, false});
    Options fullscreen;
    fullscreen.fullscreen = true;
    EXPECT_EQ(WindowSettings::Load(fullscreen), (WindowPlacement{720, 1280, true}));
}

TEST_F(WindowSettingsTest, StoredValuesNoWindowCouldHaveAreIgnored) {
    // One bad dimension discards both: -5x800 falls back to 540x960, while its fullscreen flag of
    // 1 is still honoured. The accepted range includes 180 and 16384.
    struct Case {
        int width, height, fullscreen;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {0, 0, 0, {540, 960, false}},
        {-5, 800, 1, {540, 960, true}},
        {179, 800, 2, {540, 960, false}},  // a flag is set only by 1
        {600, 20000, 0, {540, 960, false}},
        {180, 16384, 1, {180, 16384, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.fullscreen);
        PlayerPrefs::SetInt(WindowSettings::kWidthKey, c.width);
        PlayerPrefs::SetInt(WindowSettings::kHeightKey, c.height);
        PlayerPrefs::SetInt(WindowSettings::kFullscreenKey, c.fullscreen);
        EXPECT_EQ(WindowSettings::Load({}), c.expected);
    }
    // Height is valid here, so only the text can cause the fallback to 540.
    PlayerPrefs::SetString(WindowSettings::kWidthKey, "wide");
    PlayerPrefs::SetInt(WindowSettings::kHeightKey, 800);
    EXPECT_EQ(WindowSettings::Load({}).width, 540) << "a text where a number belongs";
}

}  // namespace
