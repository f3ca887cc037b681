#include "ui/share/share_popup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/scenes/share_popup_scene.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "framework/message_system.h"
#include "platform/core/object.h"
#include "platform/core/object_finder.h"
#include "platform/storage/paths.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/pictures_folder.h"
#include "platform/render/png_loader.h"
#include "platform/render/renderer.h"
#include "platform/time/routine.h"
#include "platform/render/screen_capture.h"
#include "platform/services/picture_files.h"
#include "platform/services/in_game_share_sheet.h"
#include "platform/services/services.h"
#include "platform/services/share_sheet_dialog.h"
#include "platform/core/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui_text.h"
#include "save/key_utils.h"
#include "ui/screen_fixture.h"
#include "support/fake_services.h"
#include "ui/base/escape_key_router.h"
#include "support/log_capture.h"
#include "support/recording_painter.h"
#include "support/temp_folder.h"

namespace {

using content::scenes::SharePopupNames;
using game::framework::Listener;
using game::framework::MessageKey;
using game::framework::MessageSystem;
using platform::services::ShareOutcome;

// Stands in for the HUD, the one listener of the coin event.
class CoinCounter : public platform::Component {
public:
    std::vector<int> paid;
    void OnEnable() override {
        MessageSystem::StartListening(MessageKey::Player::PlayerUpdateCoin, Listener::Of(this, &CoinCounter::Note));
    }
    void OnDisable() override {
        MessageSystem::StopListening(MessageKey::Player::PlayerUpdateCoin, Listener::Of(this, &CoinCounter::Note));
    }
    void Note(std::int32_t coins) { paid.push_back(coins); }
};

class SharePopupTest : public ui_screens_test::ScreenFixture {
protected:
    // Longer than the coins' flight, after which the reward is paid.
    static constexpr float kRewardWait = game::ui::SharePopup::kCoinCollectDelaySeconds + 0.5f;

    SharePopupTest() {
        platform::Paths::SetDataDirOverride(dataDir.Path());
        auto sheet = std::make_unique<testing_support::FakeShareSheet>();
        this->sheet = sheet.get();
        platform::services::Services::Install(std::move(sheet));
        {
            platform::BuildScope build;
            content::scenes::BuildSharePopup(canvas->gameObject());
            coins = platform::GameObject::Create("Coins")->AddComponent<CoinCounter>();
        }
        popup = platform::FindObjectOfType<game::ui::SharePopup>();
        Step();
    }

    static platform::GameObject* Below(platform::GameObject& object, std::string_view name) {
        if (object.name() == name) return &object;
        for (std::size_t i = 0; i < object.childCount(); ++i)
            if (platform::GameObject* found = Below(*object.GetChild(i), name)) return found;
        return nullptr;
    }
    platform::GameObject& Named(std::string_view name) {
        platform::GameObject* found = Below(popup->gameObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : popup->gameObject();
    }
    void Open() {
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowSharePopup);
        Step();
    }
    void PressShare() {
        testing_support::QueueClick(backend(), platform::ui::RectTransform::Of(Named(SharePopupNames::shareButton)));
        Step(3);
        WaitForTheCapture();
    }
    // The capture is written off the frame (and a sheet reads pictures off it); each hears of it in
    // the frame after that.
    void WaitForTheCapture() {
        platform::services::PictureFiles::WaitUntilDone();
        Step();
    }
    bool ControlsShown() {
        return Named(SharePopupNames::closeButton).activeInHierarchy() &&
               Named(SharePopupNames::shareButton).activeInHierarchy();
    }
    std::filesystem::path SharedImage() const { return dataDir.Path() / "cache" / "sharedImage.png"; }
    // Opens the card and types `name` into its field, as a player ending with return.
    platform::ui::InputField* TypeName(const std::string& name) {
        Open();
        auto* field = platform::FindObjectOfType<platform::ui::InputField>();
        EXPECT_NE(field, nullptr);
        if (!field) return nullptr;
        field->Select();
        Step();
        platform::ui::TextInput::Push(name);
        platform::ui::TextInput::Submit();
        Step(2);
        return field;
    }

    testing_support::TempFolder dataDir;
    testing_support::FakeShareSheet* sheet = nullptr;
    game::ui::SharePopup* popup = nullptr;
    CoinCounter* coins = nullptr;
};

TEST_F(SharePopupTest, TheFirstShareOfTheRunPaysTwentyCoinsAndALaterOneOnlyRestoresTheControls) {
    Open();
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(game::ui::PopupBase::pauseHolderCount(), 1) << "the run stays paused under the card";
    PressShare();
    ASSERT_TRUE(sheet->isOpen());
    EXPECT_FALSE(ControlsShown()) << "hidden while the sheet is up";
    ASSERT_EQ(sheet->requests.size(), 1u);
    EXPECT_EQ(sheet->requests[0].file, SharedImage());
    EXPECT_TRUE(sheet->fileExisted[0]) << "the sheet gets the picture once it is written";
    EXPECT_EQ(sheet->requests[0].subject, "This is my score");
    EXPECT_EQ(sheet->requests[0].text, "share your score with your friends");
    std::ifstream png(SharedImage(), std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    sheet->Close();
    EXPECT_TRUE(ControlsShown());
    StepSeconds(kRewardWait);
    EXPECT_EQ(coins->paid, std::vector<int>{20});
    EXPECT_FALSE(Named("CoinBox").activeSelf()) << "the reward's box goes once it is paid";

    PressShare();
    ASSERT_TRUE(sheet->isOpen());
    sheet->Close();
    StepSeconds(kRewardWait);
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(coins->paid, std::vector<int>{20});

    popup->Hide();
    // The popup layer switched off and on again: the card still opens on its event.
    popup->gameObject().SetActive(false);
    popup->gameObject().SetActive(true);
    Open();
    ASSERT_TRUE(popup->IsShown());
    PressShare();
    sheet->Close();
    StepSeconds(kRewardWait);
    EXPECT_EQ(coins->paid, std::vector<int>{20}) << "reopening the card in the same run pays nothing more";
    EXPECT_FALSE(Named("CoinBox").activeSelf());
}

// Share is the card's main action: Enter presses it, and Escape closes the card.
TEST_F(SharePopupTest, EnterSharesAndEscapeClosesTheCard) {
    platform::GameObject::Create("Keys")->AddComponent<game::ui::EscapeKeyRouter>();
    Open();
    backend().QueueKeyPress(platform::Key::Enter);
    Step(3);
    WaitForTheCapture();
    ASSERT_TRUE(sheet->isOpen());
    sheet->Close();
    Step();
    backend().QueueKeyPress(platform::Key::Escape);
    Step();
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(SharePopupTest, AFailureRestoresTheControlsPaysNothingAndLeavesTheRewardForALaterShare) {
    struct Case {
        const char* name;
        bool captureUnwritable;  // else the sheet reports a failure
    };
    for (const Case& c : {Case{"sheet fails", false}, Case{"capture cannot be written", true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir.Path() / "cache");
        if (c.captureUnwritable) std::ofstream(dataDir.Path() / "cache") << "a file where the cache folder goes";
        testing_support::LogCapture log;
        const std::size_t requestsBefore = sheet->requests.size();
        Open();
        PressShare();
        if (!c.captureUnwritable) {
            ASSERT_TRUE(sheet->isOpen());
            sheet->Close(ShareOutcome::Failed);
        }
        EXPECT_EQ(sheet->requests.size(), requestsBefore + (c.captureUnwritable ? 0 : 1));
        StepSeconds(kRewardWait);
        EXPECT_TRUE(ControlsShown());
        EXPECT_TRUE(coins->paid.empty());
        EXPECT_FALSE(popup->isClickShare());
        EXPECT_TRUE(Named("CoinBox").activeSelf()) << "the reward is still to be had";
        EXPECT_FALSE(log.AtLeast(spdlog::level::err).empty());
        popup->Hide();
    }
    std::filesystem::remove_all(dataDir.Path() / "cache");
    Open();
    PressShare();
    sheet->Close();
    StepSeconds(kRewardWait);
    EXPECT_EQ(coins->paid, std::vector<int>{20});
}

TEST_F(SharePopupTest, TheClosedNoticeAndTheResumeTogetherRestoreOnceAndAResumeWhileTheSheetIsUpRestoresNothing) {
    for (const bool resumeFirst : {false, true}) {
        SCOPED_TRACE(resumeFirst ? "resume before the closed notice" : "resume after the closed notice");
        coins->paid.clear();
        sheet->resumeFirst = resumeFirst;
        Open();
        PressShare();
        ASSERT_TRUE(sheet->isOpen());
        // A platform that resumes the application while its sheet is still up.
        platform::World::SendApplicationPause(false);
        EXPECT_FALSE(ControlsShown());
        sheet->Close(resumeFirst ? ShareOutcome::Closed : ShareOutcome::Failed);
        EXPECT_TRUE(ControlsShown());
        StepSeconds(kRewardWait);
        EXPECT_EQ(coins->paid, resumeFirst ? std::vector<int>{20} : std::vector<int>{})
            << "a failure told after a resume still pays nothing";
        popup->Hide();
    }
}

// "Type your name" shows while the name field is selected, and only then: an empty name is never
// shown as the prompt, on the card or in the shared picture.
TEST_F(SharePopupTest, ThePlaceholderShowsOnlyWhileTheNameFieldIsSelected) {
    const auto promptDrawn = [] {
        testing_support::RecordingPainter painter;
        platform::RenderFrame(painter, platform::Color::Black());
        for (const auto& call : painter.Of(testing_support::PaintCall::Kind::DrawText))
            if (call.text == "Type your name") return true;
        return false;
    };
    Open();
    auto* field = platform::FindObjectOfType<platform::ui::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(promptDrawn()) << "an empty name, the field not selected";
    field->Select();
    Step();
    EXPECT_TRUE(promptDrawn());
    PressShare();  // the press leaves the field before the picture is taken
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(promptDrawn());
    sheet->Close();
    field->Select();
    Step();
    popup->Hide();
    popup->Show();
    EXPECT_FALSE(promptDrawn()) << "a card closed while the field was selected opens again without it";
}

TEST_F(SharePopupTest, TheTypedNameIsStoredAsTypedShownLiterallyAndFilledInAgain) {
    const std::string markup = "<color=red>Bo</color>";
    platform::ui::InputField* field = TypeName(markup);
    ASSERT_NE(field, nullptr);
    const std::string stored = platform::PlayerPrefs::GetString(game::save::KeyUtils::PlayerName);
    EXPECT_EQ(stored, markup);
    EXPECT_EQ(field->textComponent()->text(), stored);
    EXPECT_FALSE(field->textComponent()->richText);

    popup->Hide();
    field->SetTextWithoutNotify("");
    platform::PlayerPrefs::SetString(game::save::KeyUtils::PlayerName, "Ada");
    Open();
    EXPECT_EQ(field->text(), "Ada");
}

// No name is too long to keep: it is stored whole and shown on the field's one line, cut to fit.
TEST_F(SharePopupTest, ANameOfAnyLengthIsKeptWholeAndShownCutToTheField) {
    const std::string name = "Maximilian Alexander Ferdinand the Magnificent of the Seven Seas";
    platform::ui::InputField* field = TypeName(name);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(platform::PlayerPrefs::GetString(game::save::KeyUtils::PlayerName), name);
    testing_support::RecordingPainter painter;
    platform::RenderFrame(painter, platform::Color::Black());
    const platform::Rect box =
        platform::ui::RectTransform::Of(field->textComponent()->gameObject()).screenRect();
    std::vector<testing_support::PaintCall> drawn;
    for (const auto& call : painter.Of(testing_support::PaintCall::Kind::DrawText))
        if (call.text.starts_with("Maximilian")) drawn.push_back(call);
    ASSERT_EQ(drawn.size(), 1u);
    const float width = static_cast<float>(drawn[0].text.size()) *
                        testing_support::RecordingPainter::kGlyphWidth * drawn[0].style.pixelSize;
    EXPECT_LE(width, box.width + 0.5f);
    EXPECT_TRUE(drawn[0].text.ends_with("\u2026"));
}

TEST_F(SharePopupTest, WithTheInGameSheetTheCopyLandsInThePicturesFolderWhateverNameWasTyped) {
    using platform::services::ShareSheetDialog;
    const std::filesystem::path pictures = dataDir.Path() / "Pictures";
    platform::PicturesFolder::SetPath(pictures);
    platform::services::Services::Install(std::make_unique<platform::services::InGameShareSheet>(true));
    platform::PlayerPrefs::SetString(game::save::KeyUtils::PlayerName, "../../../../tmp/x");
    Open();
    PressShare();
    WaitForTheCapture();  // which the sheet reads back to show
    auto Press = [this](platform::Rect rect) {
        backend().QueuePointer({true, true, false, rect.Center()});
        backend().QueuePointer({false, false, true, rect.Center()});
        Step(2);
    };
    Press(ShareSheetDialog::SaveButtonRect());
    Press(ShareSheetDialog::CloseButtonRect());
    Step();
    EXPECT_TRUE(ControlsShown());

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.Path()))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 2u) << "the capture in the cache and its one copy, nothing else";
    const std::filesystem::path copy = files[0] == SharedImage() ? files[1] : files[0];
    EXPECT_EQ(copy.parent_path(), pictures);
    EXPECT_EQ(std::filesystem::file_size(copy), std::filesystem::file_size(SharedImage()));
    StepSeconds(kRewardWait);
    EXPECT_EQ(coins->paid, std::vector<int>{20});
}

// Captures the finished frame, as the card does.
class Photographer : public platform::Component {
public:
    platform::RgbImage picture;
    platform::Routine Take() {
        co_await platform::EndOfFrame{};
        picture = platform::ScreenCapture::Capture();
    }
};

TEST_F(SharePopupTest, TheCapturedPictureHasNeitherTheCloseButtonNorTheShareControlsInIt) {
    constexpr platform::Color kMarked = platform::Color::Hex(0xFF0000);
    auto redPixels = [](int width, int height, auto colourAt) {
        int red = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const platform::Color c = colourAt(x, y);
                red += c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
            }
        return red;
    };
    Open();
    for (std::string_view name : {SharePopupNames::closeButton, SharePopupNames::shareButton})
        Named(name).GetComponent<platform::ui::UIImage>()->color = kMarked;
    auto* photographer = popup->gameObject().AddComponent<Photographer>();
    photographer->StartRoutine(photographer->Take());
    Step();
    const platform::RgbImage& open = photographer->picture;
    ASSERT_GT(redPixels(open.width, open.height, [&](int x, int y) { return open.At(x, y); }), 0)
        << "the marked controls show while the card is open";

    PressShare();
    ASSERT_TRUE(sheet->isOpen());
    const auto shared = platform::PngLoader::LoadImage(SharedImage());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(redPixels(shared->width(), shared->height(),
                        [&](int x, int y) { return platform::Image::Unpack(shared->At(x, y)); }),
              0);
}

TEST(SharePopupRarity, TheShareOfPlayersFallsByBandOfTheReachedLevel) {
    const std::vector<std::pair<int, int>> cases{{0, 100}, {9, 91}, {10, 40}, {47, 3}, {48, 1}, {500, 1}};
    for (const auto& [level, percent] : cases)
        EXPECT_EQ(game::ui::SharePopup::GetRateUserLevel(level), percent) << "level index " << level;
    EXPECT_EQ(game::ui::SharePopup::RarityText(10), "40% of user reach this level");
}

}  // namespace
