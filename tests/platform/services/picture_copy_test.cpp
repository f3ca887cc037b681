#include "platform/services/picture_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace {

using platform::services::PictureCopier;
namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class PictureCopyTest : public ::testing::Test {
protected:
    PictureCopyTest() {
        fs::create_directories(pictures);
        std::ofstream(source, std::ios::binary) << "picture bytes";
    }

    testing_support::TempFolder folder;
    const fs::path pictures = folder.Path() / "Pictures";
    const fs::path outside = folder.Path() / "outside.png";
    // A shared file named like a way out of the folder: only its bytes travel.
    const fs::path source = folder.Path() / "..name..png";
    const std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
};

TEST_F(PictureCopyTest, TheCopyTakesTheGamesOwnNameInsideTheFolderAndNeverWritesThroughWhatIsThere) {
    enum class Occupant { Nothing, File, LinkOutside, DanglingLinkOutside };
    for (const Occupant occupant : {Occupant::Nothing, Occupant::File, Occupant::LinkOutside, Occupant::DanglingLinkOutside}) {
        SCOPED_TRACE(static_cast<int>(occupant));
        fs::remove_all(pictures);
        fs::create_directories(pictures);
        fs::remove(outside);
        const fs::path first = pictures / PictureCopier::FileName(now, 1);
        if (occupant == Occupant::File) std::ofstream(first) << "the player's own";
        if (occupant == Occupant::LinkOutside) std::ofstream(outside) << "untouched";
        if (occupant == Occupant::LinkOutside || occupant == Occupant::DanglingLinkOutside)
            fs::create_symlink(outside, first);

        const auto copy = PictureCopier::Copy(source, pictures, now);
        ASSERT_TRUE(copy.ok()) << copy.error;
        EXPECT_EQ(copy.file.parent_path(), pictures);
        EXPECT_TRUE(copy.file.filename().string().starts_with(PictureCopier::kPrefix));
        EXPECT_EQ(copy.file, pictures / PictureCopier::FileName(now, occupant == Occupant::Nothing ? 1 : 2));
        EXPECT_EQ(Read(copy.file), "picture bytes");
        if (occupant == Occupant::File) {
            EXPECT_EQ(Read(first), "the player's own");
        } else if (occupant == Occupant::LinkOutside) {
            EXPECT_EQ(Read(outside), "untouched");
        } else if (occupant == Occupant::DanglingLinkOutside) {
            EXPECT_FALSE(fs::exists(outside));
        }
    }
}

TEST_F(PictureCopyTest, MissingFoldersAreMadeAndFailuresSayWhy) {
    const auto made = PictureCopier::Copy(source, pictures / "new" / "deeper", now);
    EXPECT_TRUE(made.ok()) << made.error;

    const auto unreadable = PictureCopier::Copy(folder.Path() / "missing.png", pictures, now);
    EXPECT_FALSE(unreadable.ok());
    EXPECT_TRUE(unreadable.file.empty());

    std::ofstream(folder.Path() / "a-file") << "x";
    const auto blocked = PictureCopier::Copy(source, folder.Path() / "a-file", now);
    EXPECT_FALSE(blocked.ok());
    EXPECT_NE(blocked.error.find("a-file"), std::string::npos) << blocked.error;
}

}  // namespace
