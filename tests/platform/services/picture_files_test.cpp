#include "platform/services/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/services/service_clock.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;
using platform::services::PictureFiles;
using platform::services::ServiceClock;
namespace fs = std::filesystem;

class PictureFilesTest : public testing_support::EngineFixture {
protected:
    ~PictureFilesTest() override { ServiceClock::Reset(); }

    void Write(RgbImage image, const fs::path& file) {
        PictureFiles::Write(std::move(image), file, [this, file](bool ok) {
            written = ok;
            existedWhenTold = fs::exists(file);
        });
    }

    const RgbImage picture{6, 4, std::vector<std::uint8_t>(6 * 4 * RgbImage::kChannels, 90)};
    testing_support::TempFolder folder;
    std::optional<bool> written;
    bool existedWhenTold = false;
};

// On the wall clock (a window) the worker writes and reads; following the frames (headless,
// recording) the calling frame does. Either way the handler comes in a later frame, when the file
// is whole.
TEST_F(PictureFilesTest, TheHandlerHearsInALaterFrameThatTheFileIsWholeAndWhatItReadsBack) {
    for (const bool followFrames : {false, true}) {
        SCOPED_TRACE(followFrames ? "following the frames" : "on the wall clock");
        ServiceClock::FollowFrames(followFrames);
        written.reset();
        const fs::path file = folder.Path() / (followFrames ? "frames" : "wall") / "shot.png";
        Write(picture, file);
        if (followFrames) {
            EXPECT_TRUE(fs::exists(file)) << "written in the calling frame";
        }
        PictureFiles::WaitUntilDone();
        EXPECT_FALSE(written) << "never inside the call, nor off the main thread";
        Step();
        ASSERT_EQ(written, std::optional<bool>(true));
        EXPECT_TRUE(existedWhenTold);

        std::optional<std::shared_ptr<Image>> read;
        PictureFiles::Read(file, [&read](std::shared_ptr<Image> image) { read = std::move(image); });
        PictureFiles::WaitUntilDone();
        EXPECT_FALSE(read) << "read back in a later frame too";
        Step();
        ASSERT_TRUE(read && *read);
        EXPECT_EQ((*read)->width(), picture.width);
        EXPECT_EQ((*read)->height(), picture.height);
    }
}

TEST_F(PictureFilesTest, AnEmptyPictureOrAnUnwritablePlaceIsToldAsAFailure) {
    const fs::path blocked = folder.Path() / "a file";
    std::ofstream(blocked) << "where a folder should be";
    const struct {
        const char* name;
        RgbImage image;
        fs::path file;
    } cases[] = {{"empty picture", RgbImage{}, folder.Path() / "empty.png"},
                 {"folder is a file", picture, blocked / "shot.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        written.reset();
        Write(c.image, c.file);
        PictureFiles::WaitUntilDone();
        Step();
        EXPECT_EQ(written, std::optional<bool>(false));
        EXPECT_FALSE(fs::exists(c.file));
        EXPECT_FALSE(log.AtLeast(spdlog::level::err).empty());
    }
}

TEST_F(PictureFilesTest, AFileThatIsMissingOrNotAPictureReadsAsNone) {
    std::ofstream(folder.Path() / "not-a.png") << "text";
    for (const char* name : {"missing.png", "not-a.png"}) {
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        std::optional<std::shared_ptr<Image>> read;
        PictureFiles::Read(folder.Path() / name, [&read](std::shared_ptr<Image> image) { read = std::move(image); });
        PictureFiles::WaitUntilDone();
        Step();
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, nullptr);
        EXPECT_FALSE(log.AtLeast(spdlog::level::err).empty());
    }
}

}  // namespace
