#include "platform/services/in_game_share_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/input/input.h"
#include "platform/core/object.h"
#include "platform/storage/pictures_folder.h"
#include "platform/render/screen_capture.h"
#include "platform/services/picture_files.h"
#include "platform/services/share_sheet_dialog.h"
#include "platform/core/object_finder.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;
using platform::services::ShareOutcome;
namespace fs = std::filesystem;

// Hears the application's pause notices, in order.
class PauseListener : public Component {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class InGameShareSheetTest : public testing_support::EngineFixture {
protected:
    InGameShareSheetTest() {
        RgbImage image{4, 8, std::vector<std::uint8_t>(4 * 8 * RgbImage::kChannels, 200)};
        EXPECT_TRUE(ScreenCapture::WriteFile(picture, ScreenCapture::EncodePng(image)));
        PicturesFolder::SetPath(pictures);
        listener = GameObject::Create("Listener")->AddComponent<PauseListener>();
    }

    void Share(services::InGameShareSheet& sheet, const fs::path& file) {
        sheet.Share({file, "This is my score", "share your score with your friends"},
                    [this](ShareOutcome o) { outcomes.push_back(o); });
    }
    // The sheet reads the picture off the frame and goes on in the frame after.
    void ReadThePicture() {
        services::PictureFiles::WaitUntilDone();
        Step();
    }
    void Press(Rect rect) {
        backend().QueuePointer({true, true, false, rect.Center()});
        backend().QueuePointer({false, false, true, rect.Center()});
        Step(2);
    }
    std::vector<fs::path> Listing(const fs::path& folder) const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }

    testing_support::TempFolder folder;
    const fs::path picture = folder.Path() / "cache" / "sharedImage.png";
    const fs::path pictures = folder.Path() / "Pictures";
    PauseListener* listener = nullptr;
    std::vector<ShareOutcome> outcomes;
};

TEST_F(InGameShareSheetTest, TheDialogPausesTheAppSavesACopyInThePicturesFolderAndReportsClosedBeforeTheResume) {
    services::InGameShareSheet sheet(true);
    Share(sheet, picture);
    ReadThePicture();
    Step();
    ASSERT_TRUE(sheet.isShowingDialog());
    EXPECT_TRUE(Input::pointerCaptured());
    EXPECT_EQ(listener->pauses, std::vector<bool>{true});
    auto* dialog = FindObjectOfType<services::ShareSheetDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->subject, "This is my score");
    EXPECT_EQ(dialog->text, "share your score with your friends");

    Press(services::ShareSheetDialog::SaveButtonRect());
    ASSERT_TRUE(dialog->saved()) << dialog->status();
    const std::vector<fs::path> saved = Listing(pictures);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(fs::file_size(saved[0]), fs::file_size(picture));
    Press(services::ShareSheetDialog::SaveButtonRect());
    EXPECT_EQ(Listing(pictures).size(), 1u) << "one copy per share";
    EXPECT_TRUE(outcomes.empty());

    // The closed notice is delivered in the frame after the press, and the resume after it.
    Share(sheet, picture);  // refused while one shows
    Press(services::ShareSheetDialog::CloseButtonRect());
    Step();
    EXPECT_EQ(outcomes, (std::vector<ShareOutcome>{ShareOutcome::Failed, ShareOutcome::Closed}));
    EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sheet.isShowingDialog());
    EXPECT_FALSE(Input::pointerCaptured());
    EXPECT_TRUE(fs::exists(picture)) << "the shared picture stays in the cache";
}

TEST_F(InGameShareSheetTest, ACopyThatCannotBeSavedMakesTheShareFail) {
    std::ofstream(pictures) << "a file where the pictures folder goes";
    services::InGameShareSheet sheet(true);
    Share(sheet, picture);
    ReadThePicture();
    Step();
    Press(services::ShareSheetDialog::SaveButtonRect());
    auto* dialog = FindObjectOfType<services::ShareSheetDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->saved());
    EXPECT_EQ(dialog->status(), "Could not save a copy");
    Press(services::ShareSheetDialog::CloseButtonRect());
    Step();
    EXPECT_EQ(outcomes, std::vector<ShareOutcome>{ShareOutcome::Failed});
}

TEST_F(InGameShareSheetTest, EscapeClosesTheDialogAsItsCloseButtonDoes) {
    services::InGameShareSheet sheet(true);
    Share(sheet, picture);
    ReadThePicture();
    Step();
    ASSERT_NE(FindObjectOfType<services::ShareSheetDialog>(), nullptr);
    backend().QueueKeyPress(Key::Escape);
    Step(2);
    EXPECT_FALSE(sheet.isShowingDialog());
    EXPECT_EQ(outcomes, std::vector<ShareOutcome>{ShareOutcome::Closed});
    EXPECT_FALSE(Input::pointerCaptured());
}

TEST_F(InGameShareSheetTest, WithoutTheDialogAShareCompletesOnceThePictureIsReadUnseenAndABadPictureFails) {
    services::InGameShareSheet sheet(false);
    Share(sheet, picture);
    Share(sheet, folder.Path() / "missing.png");
    std::ofstream(folder.Path() / "not-a.png") << "text";
    Share(sheet, folder.Path() / "not-a.png");
    EXPECT_TRUE(outcomes.empty()) << "never inside the call";
    ReadThePicture();
    EXPECT_EQ(outcomes, (std::vector<ShareOutcome>{ShareOutcome::Closed, ShareOutcome::Failed, ShareOutcome::Failed}));
    EXPECT_FALSE(sheet.isShowingDialog());
    EXPECT_TRUE(listener->pauses.empty());
    EXPECT_FALSE(fs::exists(pictures)) << "no copy is kept unseen";
}

}  // namespace
