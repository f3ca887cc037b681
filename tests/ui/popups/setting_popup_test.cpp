// The settings popup as the scenes build it: each switch saved at the click and followed at once by
// the sound managers and the vibrations, the saved state shown again after a restart, and the run's
// popup holding the pause while the home screen's leaves the time alone.
#include "ui/popups/setting_popup.h"

#include <functional>
#include <string>
#include <vector>

#include "audio/audio_test_clips.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "audio/vibrator.h"
#include "content/art/art_paths.h"
#include "content/art/register_art.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/setting_popup_layout.h"
#include "framework/game_manager.h"
#include "framework/game_state.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/input/device.h"
#include "platform/input/input.h"
#include "platform/core/resources.h"
#include "platform/render/sprite.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "save/setting_save_load_data.h"
#include "ui/screen_fixture.h"

namespace ui_screens_test {
namespace {

using content::art::ArtPaths;
using game::audio::MusicManager;
using game::audio::SoundManager;
using game::framework::GameManager;
using game::framework::GameState;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::save::SettingSaveLoadData;
using game::ui::SettingPopup;
using platform::GameObject;
using platform::Time;

// Records what reaches the machine's vibrator while installed.
class RecordingVibrator : public platform::VibrationOutput {
public:
    RecordingVibrator() { platform::Device::SetVibrationOutput(this); }
    ~RecordingVibrator() override { platform::Device::SetVibrationOutput(nullptr); }
    bool Vibrate(int milliseconds) override {
        requests.push_back(milliseconds);
        return true;
    }
    void Stop() override { ++stops; }
    std::vector<int> requests;
    int stops = 0;
};

GameObject* FindNamed(GameObject& under, std::string_view name) {
    if (under.name() == name) return &under;
    for (const auto& child : under.children())
        if (GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

class SettingPopupTest : public ScreenFixture {
protected:
    SettingPopupTest() {
        audio_test::RegisterTestClips();
        content::art::RegisterArt();
        platform::BuildScope build;
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    }

    // The popup of a scene just loaded: a home screen's, or a run's when `isPauseGame`.
    SettingPopup* Build(bool isPauseGame) {
        {
            platform::BuildScope build;
            content::scenes::BuildSettingPopup(canvas->gameObject(), isPauseGame);
        }
        Step();
        auto* popup = canvas->gameObject().GetComponentInChildren<SettingPopup>(true);
        EXPECT_TRUE(popup);
        return popup;
    }
    void Open() {
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowSettingPopup);
        Step();
    }
    void Click(std::string_view name) {
        GameObject* object = FindNamed(canvas->gameObject(), name);
        ASSERT_TRUE(object) << name;
        testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(*object));
        Step(2);
    }
    // The icon a switch shows now.
    std::shared_ptr<platform::Sprite> IconOf(std::string_view name) {
        return FindNamed(*FindNamed(canvas->gameObject(), name), "Icon")
            ->GetComponent<platform::ui::UIImage>()
            ->sprite;
    }
    static std::shared_ptr<platform::Sprite> Art(std::string_view path) {
        return platform::Resources::Load<platform::Sprite>(path);
    }
    static bool SoundMuted() { return SoundManager::instance->audioFX->mute(); }
    static bool MusicMuted() { return MusicManager::instance->audioBG->mute(); }
};

TEST_F(SettingPopupTest, EachSwitchIsSavedAtTheClickAndFollowedAtOnce) {
    struct Case {
        const char* name;
        std::function<bool(const SettingSaveLoadData&)> stored;
        std::string_view iconOff;
        std::function<bool()> followed;  // what the switch is heard or felt by, on while true
    };
    const std::vector<Case> cases{
        {content::scenes::kSettingSoundSwitchName, &SettingSaveLoadData::GetSound, ArtPaths::soundOff,
         [] { return !SoundMuted(); }},
        {content::scenes::kSettingMusicSwitchName, &SettingSaveLoadData::GetMusic, ArtPaths::musicOff,
         [] { return !MusicMuted(); }},
        {content::scenes::kSettingVibrationSwitchName, &SettingSaveLoadData::GetVibra, ArtPaths::vibrateOff,
         [] {
             const int before = platform::Device::vibrationCount();
             game::audio::Vibrator::Vibrate();
             return platform::Device::vibrationCount() > before;
         }},
    };
    Build(false);
    MusicManager::instance->OnPlayMusic(true);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.followed());
        Click(c.name);
        EXPECT_FALSE(c.stored(SettingSaveLoadData())) << "saved at the click";
        EXPECT_FALSE(c.followed()) << "applied at the click";
        EXPECT_EQ(IconOf(c.name), Art(c.iconOff));
        Click(c.name);
        EXPECT_TRUE(c.stored(SettingSaveLoadData()));
        EXPECT_TRUE(c.followed());
    }
    EXPECT_TRUE(MusicManager::instance->audioBG->isPlaying()) << "a muted track plays on silently";
    // The clicks played the button sound, switching sound off included (muted with the rest).
    EXPECT_TRUE(SoundManager::instance->audioFX->isPlaying());
}

// Off clicks (muted with the rest at once); on is silent, the off click's muted tail included, so
// that nothing bursts in when the source is heard again.
TEST_F(SettingPopupTest, SwitchingSoundOnAgainIsSilent) {
    Build(false);
    Open();
    platform::AudioSource& effects = *SoundManager::instance->audioFX;
    effects.Stop();
    Click(content::scenes::kSettingSoundSwitchName);
    EXPECT_TRUE(effects.isPlaying()) << "the click of switching off, muted";
    Click(content::scenes::kSettingSoundSwitchName);
    EXPECT_FALSE(SoundMuted());
    EXPECT_FALSE(effects.isPlaying()) << "neither a click of its own nor the rest of the first";
}

TEST_F(SettingPopupTest, ARestartShowsTheSavedSwitchesAndTheManagersStartFromThem) {
    SettingSaveLoadData settings;
    settings.SetMusic(false);
    settings.SetVibra(false);
    SettingPopup* popup = Build(false);
    EXPECT_EQ(IconOf(content::scenes::kSettingMusicSwitchName), Art(ArtPaths::musicOff));
    EXPECT_EQ(IconOf(content::scenes::kSettingSoundSwitchName), Art(ArtPaths::soundOn));
    EXPECT_EQ(IconOf(content::scenes::kSettingVibrationSwitchName), Art(ArtPaths::vibrateOff));
    EXPECT_TRUE(MusicMuted());
    EXPECT_FALSE(SoundMuted());
    EXPECT_EQ(popup->txtVersion->text(), std::string("Version ") + LE_VERSION);
}

TEST_F(SettingPopupTest, SwitchingVibrationOffEndsTheShakeAndStopsEveryLaterRequest) {
    RecordingVibrator vibrator;
    Build(true);
    Open();
    game::audio::Vibrator::Vibrate(120);
    Click(content::scenes::kSettingVibrationSwitchName);
    EXPECT_EQ(vibrator.stops, 1) << "the shake still running ends";
    game::audio::Vibrator::Vibrate(120);
    EXPECT_EQ(vibrator.requests, std::vector<int>{120});
    EXPECT_EQ(platform::Device::vibrationCount(), 1) << "not asked for at all, not merely unfelt";

    Click(content::scenes::kSettingVibrationSwitchName);
    EXPECT_EQ(vibrator.stops, 1) << "switching on stops nothing";
    game::audio::Vibrator::Vibrate(120);
    EXPECT_EQ(vibrator.requests, (std::vector<int>{120, 120}));
}

TEST_F(SettingPopupTest, TheRunsPopupHoldsThePauseWhileOpenAndTheHomeScreensLeavesTimeAlone) {
    for (const bool isPauseGame : {true, false}) {
        SCOPED_TRACE(isPauseGame ? "in a run" : "at home");
        SettingPopup* popup = Build(isPauseGame);
        Open();
        EXPECT_TRUE(popup->IsShown());
        EXPECT_EQ(GameManager::Instance()->state, GameState::Setting);
        EXPECT_FLOAT_EQ(Time::timeScale(), isPauseGame ? 0 : 1);
        Click(content::scenes::kSettingMusicSwitchName);  // the switches work while paused
        EXPECT_FALSE(SettingSaveLoadData().GetMusic());
        Click(content::scenes::kSettingMusicSwitchName);

        Click(content::scenes::kSettingCloseButtonName);
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(GameManager::Instance()->state, GameState::None);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
        GameObject::Destroy(&popup->gameObject());
        Step();
    }
}

// Over the home screen, whose PLAY is its default: Enter or Space close the settings, leaving the
// switches and the screen beneath alone.
TEST_F(SettingPopupTest, EnterOrSpaceCloseTheSettingsAndReachNothingBeneath) {
    int playPressed = 0;
    {
        platform::BuildScope build;
        platform::ui::Button* play = content::scenes::MakeButton(
            "Play", &canvas->gameObject(), "PLAY", ArtPaths::greenButton,
            {.anchoredPosition = {0, 0}, .sizeDelta = {440, 150}}, [&playPressed] { ++playPressed; });
        play->isDefault = true;
    }
    SettingPopup* popup = Build(false);
    for (const platform::Key key : {platform::Key::Enter, platform::Key::Space}) {
        Open();
        backend().QueueKeyPress(key);
        Step();
        EXPECT_FALSE(popup->IsShown());
        EXPECT_TRUE(SettingSaveLoadData().GetMusic());
        EXPECT_TRUE(SettingSaveLoadData().GetSound());
        EXPECT_TRUE(SettingSaveLoadData().GetVibra());
    }
    EXPECT_EQ(playPressed, 0);
}

}  // namespace
}  // namespace ui_screens_test
