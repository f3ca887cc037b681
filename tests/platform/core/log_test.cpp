#include "platform/core/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace {

// What the program's log writes to standard error while `write` runs.
template <class Write>
std::string StandardErrorOf(Write write) {
    const testing_support::TempFolder folder;
    const auto file = folder.Path() / "stderr";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    EXPECT_NE(std::freopen(file.c_str(), "w", stderr), nullptr);
    platform::LogToStandardError();
    write();
    spdlog::default_logger()->flush();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    platform::LogToStandardError();
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A text from a file may hold anything: in the log it stays one line and changes no terminal.
TEST(Log, ControlCharactersInAMessageAreWrittenEscaped) {
    const std::string program = "0.1.0\x1b[2J\r\n[2027-01-01 00:00:00.000] [error] forged\t\x7f";
    const std::string text = StandardErrorOf([&] { platform::LogWarning("replay of version {}", program); });
    EXPECT_NE(
        text.find("[warning] replay of version 0.1.0\\x1b[2J\\r\\n[2027-01-01 00:00:00.000] [error] forged"
                  "\\t\\x7f\n"),
        std::string::npos)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

}  // namespace
