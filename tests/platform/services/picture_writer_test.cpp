#include "platform/services/picture_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/render/png_loader.h"
#include "platform/services/service_clock.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using namespace platform;
using platform::services::PictureWriter;
using platform::services::ServiceClock;
namespace fs = std::filesystem;

class PictureWriterTest : public testing_support::EngineFixture {
protected:
    ~PictureWriterTest() override { ServiceClock::Reset(); }

    void Write(RgbImage image, const fs::path& file) {
        PictureWriter::Write(std::move(image), file, [this, file](bool ok) {
            written = ok;
            existedWhenTold = fs::exists(file);
        });
    }

    const RgbImage picture{6, 4, std::vector<std::uint8_t>(6 * 4 * RgbImage::kChannels, 90)};
    testing_support::TempFolder folder;
    std::optional<bool> written;
    bool existedWhenTold = false;
};

// On the wall clock (a window) the worker writes; following the frames (headless, recording) the
// calling frame does. Either way the handler comes in a later frame, when the file is whole.
TEST_F(PictureWriterTest, TheHandlerHearsInALaterFrameThatTheFileIsWhole) {
    for (const bool followFrames : {false, true}) {
        SCOPED_TRACE(followFrames ? "following the frames" : "on the wall clock");
        ServiceClock::FollowFrames(followFrames);
        written.reset();
        const fs::path file = folder.Path() / (followFrames ? "frames" : "wall") / "shot.png";
        Write(picture, file);
        if (followFrames) {
            EXPECT_TRUE(fs::exists(file)) << "written in the calling frame";
        }
        PictureWriter::WaitUntilWritten();
        EXPECT_FALSE(written) << "never inside the call, nor off the main thread";
        Step();
        ASSERT_EQ(written, std::optional<bool>(true));
        EXPECT_TRUE(existedWhenTold);
        const auto read = PngLoader::LoadImage(file);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->width(), picture.width);
        EXPECT_EQ(read->height(), picture.height);
    }
}

TEST_F(PictureWriterTest, AnEmptyPictureOrAnUnwritablePlaceIsToldAsAFailure) {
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
        PictureWriter::WaitUntilWritten();
        Step();
        EXPECT_EQ(written, std::optional<bool>(false));
        EXPECT_FALSE(fs::exists(c.file));
        EXPECT_FALSE(log.AtLeast(spdlog::level::err).empty());
    }
}

}  // namespace
