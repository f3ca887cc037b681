#include "platform/services/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/main_thread.h"
#include "platform/render/png_loader.h"
#include "platform/render/screen.h"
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
    ~PictureFilesTest() override {
        ScreenCapture::ClearFrameWriter(this);
        PictureFiles::ClearPictureReader(this);
        ServiceClock::Reset();
    }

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

// The screen goes to the backend's own writer while one is set (the page's, which has the browser
// read and encode the frame), and is otherwise read here and written as any picture; either way it
// counts as a capture and the handler hears in a later frame.
TEST_F(PictureFilesTest, TheScreenIsWrittenByTheBackendsWriterWhileOneIsSetAndReadHereOtherwise) {
    ServiceClock::FollowFrames(true);
    const int other = 0;
    std::vector<fs::path> handedToWriter;
    ScreenCapture::SetFrameWriter(this, [&handedToWriter](const fs::path& file, ScreenCapture::WrittenHandler done) {
        handedToWriter.push_back(file);
        MainThread::Post([done = std::move(done)] { done(true); });
    });
    ScreenCapture::ClearFrameWriter(&other);
    const struct {
        const char* name;
        const void* clearedBy;  // before the capture
        bool byWriter;
    } cases[] = {{"writer set", nullptr, true},
                 {"another owner's clear leaves it", &other, true},
                 {"cleared by its owner", this, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.clearedBy) ScreenCapture::ClearFrameWriter(c.clearedBy);
        EXPECT_EQ(ScreenCapture::backendWritesFrames(), c.byWriter);
        const fs::path file = folder.Path() / (std::string(c.name) + ".png");
        const std::size_t handedBefore = handedToWriter.size();
        const std::uint64_t capturesBefore = ScreenCapture::captureCount();
        written.reset();
        PictureFiles::WriteScreen(file, [this](bool ok) { written = ok; });
        EXPECT_EQ(ScreenCapture::captureCount(), capturesBefore + 1);
        EXPECT_FALSE(written) << "never inside the call";
        Step();
        EXPECT_EQ(written, std::optional<bool>(true));
        EXPECT_EQ(handedToWriter.size(), handedBefore + (c.byWriter ? 1 : 0));
        if (c.byWriter) {
            EXPECT_EQ(handedToWriter.back(), file);
            EXPECT_FALSE(fs::exists(file)) << "the writer's to write";
        } else {
            const auto image = PngLoader::LoadImage(file);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width(), Screen::width());
            EXPECT_EQ(image->height(), Screen::height());
        }
    }
}

// Pictures are read by the backend's reader while its owner keeps one set (the page's, which has
// the browser decode them), and decoded here otherwise.
TEST_F(PictureFilesTest, PicturesAreReadByTheBackendsReaderWhileItsOwnerKeepsOneSet) {
    const fs::path file = folder.Path() / "shot.png";
    Write(picture, file);
    PictureFiles::WaitUntilDone();
    Step();
    const int other = 0;
    const auto byReader = std::make_shared<Image>(2, 3);
    std::vector<fs::path> handedToReader;
    PictureFiles::SetPictureReader(this, [&](const fs::path& asked, PictureFiles::ReadHandler onRead) {
        handedToReader.push_back(asked);
        MainThread::Post([byReader, onRead = std::move(onRead)] { onRead(byReader); });
    });
    for (const void* clearedBy : {static_cast<const void*>(&other), static_cast<const void*>(this)}) {
        const bool kept = clearedBy == &other;
        SCOPED_TRACE(kept ? "another owner's clear leaves it" : "cleared by its owner");
        PictureFiles::ClearPictureReader(clearedBy);
        std::optional<std::shared_ptr<Image>> read;
        PictureFiles::Read(file, [&read](std::shared_ptr<Image> image) { read = std::move(image); });
        PictureFiles::WaitUntilDone();
        Step();
        ASSERT_TRUE(read && *read);
        EXPECT_EQ(*read == byReader, kept);
        EXPECT_EQ((*read)->width(), kept ? 2 : picture.width);
    }
    EXPECT_EQ(handedToReader, std::vector<fs::path>{file});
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
