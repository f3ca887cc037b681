// The browser's stand-in for floating-point std::from_chars agrees with the library's own.
#include "platform/core/from_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace {

TEST(FromCharsTest, TheStandInReadsAndRefusesWhatTheLibraryDoes) {
    for (const std::string text : {"1.5", "-0.25", "42",        "1e3", "2.5e-3", ".5",     "7.",    "1.5abc",
                                   "3 4", "inf",   "-infinity", "nan", "1e40",   "-1e40",  "1e-50", "",
                                   "-",   "abc",   "+1",        " 1",  "0x10",   "-0x1p3", "e5",    "1e"}) {
        float expected = -99, got = -99;
        const auto library = std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto standIn = platform::StrtodFromChars(text.data(), text.data() + text.size(), got);
        EXPECT_EQ(standIn.ec, library.ec) << '"' << text << '"';
        if (library.ec == std::errc::invalid_argument) continue;
        EXPECT_EQ(standIn.ptr - text.data(), library.ptr - text.data()) << '"' << text << '"';
        const bool aNumber = library.ec == std::errc{} && expected == expected;  // NaN equals nothing
        if (aNumber) {
            EXPECT_EQ(got, expected) << '"' << text << '"';
        }
    }
}

}  // namespace
