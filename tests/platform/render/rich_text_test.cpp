#include "platform/render/rich_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "support/recording_painter.h"

namespace {

using platform::Color;
using platform::RichText;
using platform::TextRun;
using platform::TextRunLine;
using testing_support::PaintCall;
using testing_support::RecordingPainter;

constexpr Color kBase = Color::Hex(0x808080);
constexpr float kSize = 40;

struct ParseCase {
    const char* text;
    std::vector<TextRunLine> lines;
};

TEST(RichTextTest, ParsesTheSubsetAndShowsEverythingElse) {
    const Color red = Color::Hex(0xFF0000), white = Color::White();
    const ParseCase cases[] = {
        {"plain", {{{"plain", kBase, kSize}}}},
        {"<color=red>Lv 3</color>", {{{"Lv 3", red, kSize}}}},
        {"<color=#00FF00>a</color>b", {{{"a", Color::Hex(0x00FF00), kSize}, {"b", kBase, kSize}}}},
        {"<color=#FF000080>x", {{{"x", Color::Hex(0xFF0000, 128 / 255.0f), kSize}}}},
        {"<COLOR=White>x</Color>", {{{"x", white, kSize}}}},
        // The combo label: a small x, then the count at full size.
        {"<size=65%>x<size=100%>12", {{{"x", kBase, kSize * 0.65f}, {"12", kBase, kSize}}}},
        // Nested tags return to what was in force.
        {"<color=red>a<size=50%>b</size>c</color>d",
         {{{"a", red, kSize}, {"b", red, kSize / 2}, {"c", red, kSize}, {"d", kBase, kSize}}}},
        // Outside the subset, malformed or unclosed: shown as written.
        {"<b>x</b>", {{{"<b>x</b>", kBase, kSize}}}},
        {"<color=nope>x", {{{"<color=nope>x", kBase, kSize}}}},
        {"<size=12>x", {{{"<size=12>x", kBase, kSize}}}},
        {"a < b", {{{"a < b", kBase, kSize}}}},
        // Found by fuzzing: sizes that are no number reached the painter.
        {"<size=inf%>x", {{{"<size=inf%>x", kBase, kSize}}}},
        {"<size=NaN%>x", {{{"<size=NaN%>x", kBase, kSize}}}},
        {"<color=red", {{{"<color=red", kBase, kSize}}}},
        // A stray closing tag is swallowed.
        {"a</color>b", {{{"ab", kBase, kSize}}}},
        {"one\n<color=red>two", {{{"one", kBase, kSize}}, {{"two", red, kSize}}}},
        {"", {{}}},
        {"\n", {{}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text, kBase, kSize), c.lines);
    }
}

TEST(RichTextTest, TheLabelsOpacityFadesTaggedColoursToo) {
    const auto lines = RichText::Parse("<color=red>a</color>b", kBase.WithAlpha(0.5f), kSize);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_FLOAT_EQ(lines[0][0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(lines[0][0].color.r, 1);
    EXPECT_FLOAT_EQ(lines[0][1].color.a, 0.5f);
}

TEST(RichTextTest, StripTagsKeepsWhatTheReaderSees) {
    EXPECT_EQ(RichText::StripTags("<size=65%>x<size=100%>12"), "x12");
    EXPECT_EQ(RichText::StripTags("<color=#FFFFFF>Lv</color> <b>9</b>\nok"), "Lv <b>9</b>\nok");
}

TEST(RichTextTest, RunsAreLaidOutLeftToRightAndLinesStackDownwards) {
    RecordingPainter painter;  // measures 0.5 × size per byte, size high
    platform::TextStyle style;
    style.pixelSize = kSize;
    style.color = kBase;
    style.align = platform::TextAlign::Center;

    // "ab" at 40 (40 wide) then "cd" at 20 (20 wide): a line 60 wide and 40 high; then "ef", 40 × 40.
    const auto size = RichText::Draw(painter, "ab<size=50%>cd</size>\nef", {500, 300}, style);
    EXPECT_FLOAT_EQ(size.x, 60);
    EXPECT_FLOAT_EQ(size.y, 80);

    const auto texts = painter.Of(PaintCall::Kind::DrawText);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "ab");
    EXPECT_FLOAT_EQ(texts[0].position.x, 470);
    EXPECT_FLOAT_EQ(texts[0].position.y, 320);
    EXPECT_EQ(texts[1].text, "cd");
    EXPECT_FLOAT_EQ(texts[1].position.x, 510);
    EXPECT_FLOAT_EQ(texts[1].position.y, 320);
    EXPECT_FLOAT_EQ(texts[1].style.pixelSize, 20);
    EXPECT_EQ(texts[2].text, "ef");
    EXPECT_FLOAT_EQ(texts[2].position.x, 480);
    EXPECT_FLOAT_EQ(texts[2].position.y, 280);

    painter.calls.clear();
    style.align = platform::TextAlign::Right;
    RichText::Draw(painter, "ab<size=50%>cd", {500, 300}, style);
    EXPECT_FLOAT_EQ(painter.Of(PaintCall::Kind::DrawText)[0].position.x, 440);
}

// A block keeps its layout's storage from one text to the next: whatever it held before, it draws
// each text exactly as a fresh layout does (no run or line left over from a longer text).
TEST(RichTextTest, ABlockLaidOutAgainDrawsAsAFreshLayout) {
    const char* texts[] = {"a<size=50%>b</size>c\nd<color=red>e", "x", "", "one\n\ntwo", "<color=red>Lv 12</color>",
                           "<size=65%>x<size=100%>3", "\n", "p<color=#00FF00>q</color>r<size=50%>s"};
    platform::TextStyle style;
    style.pixelSize = kSize;
    style.color = kBase;
    platform::RichTextBlock block;
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            RecordingPainter fresh, reused;
            const auto expected = RichText::Draw(fresh, text, {100, 100}, style);
            block.SetText(text);
            const auto size = block.Draw(reused, {100, 100}, style);
            EXPECT_EQ(size.x, expected.x);
            EXPECT_EQ(size.y, expected.y);
            const auto want = fresh.Of(PaintCall::Kind::DrawText), got = reused.Of(PaintCall::Kind::DrawText);
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].text, want[i].text);
                EXPECT_EQ(got[i].position.x, want[i].position.x);
                EXPECT_EQ(got[i].position.y, want[i].position.y);
                EXPECT_EQ(got[i].style.pixelSize, want[i].style.pixelSize);
            }
        }
        std::reverse(std::begin(texts), std::end(texts));
    }
}

}  // namespace
