#include "platform/services/json_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::services::JsonLinesFile;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each line is one whole record.
void ExpectWholeRecords(const fs::path& file) {
    for (const std::string& line : Lines(file))
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << file << ": " << line;
}

nlohmann::ordered_json Record(int number) {
    return {{"event", "level_up"}, {"number", number}, {"pad", std::string(40, 'x')}};
}

class JsonLinesTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    fs::path path = folder.Path() / "analytics.jsonl";
};

TEST_F(JsonLinesTest, AFullFileMovesToOneOlderGenerationAndTheLatestRecordsStay) {
    constexpr std::uintmax_t kLargest = 1000;
    JsonLinesFile file(path, kLargest);
    for (int number = 0; number < 100; ++number) ASSERT_TRUE(file.Append(Record(number)));
    EXPECT_LE(fs::file_size(path), kLargest);
    EXPECT_LE(fs::file_size(file.previousPath()), kLargest);
    EXPECT_GT(fs::file_size(file.previousPath()), kLargest / 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
    EXPECT_EQ(nlohmann::json::parse(Lines(path).back())["number"], 99);
    ExpectWholeRecords(path);
    ExpectWholeRecords(file.previousPath());
}

// A full disk cuts a line short: it is cut off again, and a line a crash left unended is ended.
TEST_F(JsonLinesTest, ALineIsWrittenWholeOrNotAtAll) {
    JsonLinesFile file(path);
    ASSERT_TRUE(file.Append(Record(1)));
    const auto before = fs::file_size(path);
    {
        const testing_support::FileSizeLimit full(before + 10);
        EXPECT_FALSE(file.Append(Record(2)));
    }
    EXPECT_EQ(fs::file_size(path), before);
    std::ofstream(path, std::ios::app) << R"({"event":"cut by a cr)";
    ASSERT_TRUE(file.Append(Record(3)));
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["number"], 1);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["number"], 3);
}

}  // namespace
