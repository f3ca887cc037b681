#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/tween_sequence.h"
#include "platform/tween/tween_text.h"
#include "support/engine_fixture.h"

namespace {

using platform::Ease;
using platform::TweenText;
namespace Tweens = platform::Tweens;

TEST(TweenTextTest, FormatsWholeNumbersWithCommasBetweenThousands) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-5, "-5"},
        {-1234, "-1,234"},
        {-100000, "-100,000"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(TweenText::FormatThousands(c.value), c.text) << c.value;
}

TEST(TweenTextTest, TypesWholeCharactersAndKeepsTheMarkup) {
    const struct {
        const char *start, *text;
        std::size_t count;
        const char* shown;
    } cases[] = {
        {"", "Loading...", 0, ""},
        {"", "Loading...", 4, "Load"},
        {"", "Loading...", 99, "Loading..."},
        {"", "héllo", 2, "hé"},           // two bytes for é
        {"", "日本語です", 3, "日本語"},  // three bytes each
        {"", "ok 🎉!", 4, "ok 🎉"},         // four bytes
        {"", "<color=red>Lv 5</color>", 2, "<color=red>Lv</color>"},
        {"", "<size=65%>x<size=100%>12", 2, "<size=65%>x<size=100%>1"},
        {"", "a < b", 3, "a <"},                    // a lone '<' is a character
        {"Wait", "Go!", 1, "Gait"},                 // typing over what was there
        {"<b>Old</b> text", "New", 3, "New text"},  // the old markup goes
        {"", "a\xC3", 2, "a\xC3"},                  // a cut sequence is one character
    };
    for (const auto& c : cases)
        EXPECT_EQ(TweenText::TypeOver(c.start, c.text, c.count), c.shown) << c.text << " " << c.count;

    EXPECT_EQ(TweenText::VisibleLength("<size=65%>x<size=100%>12"), 3u);
    EXPECT_EQ(TweenText::VisibleLength("日本語"), 3u);
}

class TextTweenTest : public testing_support::EngineFixture {
protected:
    platform::GameObject* label = platform::GameObject::Create("Label");
    std::string text;
    std::vector<std::string> writes;
    std::function<void(const std::string&)> setter = [this](const std::string& s) {
        text = s;
        writes.push_back(s);
    };
};

TEST_F(TextTweenTest, ACounterCountsToItsEndAndWritesOnlyChanges) {
    Tweens::Counter(*label, setter, 1000, 12345, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    StepSeconds(0.25f);
    EXPECT_EQ(text, "6,673");  // 1000 + 11345 / 2, rounded
    StepSeconds(0.25f);
    EXPECT_EQ(text, "12,345");
    Step(5);
    EXPECT_EQ(writes.front(), "1,378");  // a thirtieth of the way, after the first frame
    EXPECT_EQ(writes.size(), 30u);

    writes.clear();
    Tweens::Counter(*label, setter, 3, 3, 0.5f);
    StepSeconds(1);
    EXPECT_EQ(writes, (std::vector<std::string>{"3"}));
}

TEST_F(TextTweenTest, TypingRevealsUtf8CharactersAndRestartsFromTheStartingText) {
    text = "…";
    platform::Sequence::Create()
        .Append(Tweens::Typing(
                    *label, [this] { return text; }, setter, "Çà va, 日本", 1)
                    .SetEase(Ease::Linear))
        .SetLoops(-1);
    StepSeconds(0.5f);
    EXPECT_EQ(text, "Çà va");  // 5 of the 9 characters, rounded
    StepSeconds(0.45f);
    EXPECT_EQ(text, "Çà va, 日本");
    StepSeconds(0.1f);  // the next loop types over the starting text again
    EXPECT_EQ(text, "…");
}

}  // namespace
