// The notice strip as the first scene builds it: it opens, stays and closes on real time while the
// game is paused, keeps its text's lines as it grows and shrinks, drops what is raised while it
// shows, and is not left stuck when its animation is stopped from outside.
#include "ui/popups/bottom_notify_popup.h"

#include <string>
#include <vector>

#include "content/scenes/bottom_notify_popup_layout.h"
#include "framework/game_manager.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/backend/headless/surface_painter.h"
#include "platform/render/renderer.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_text.h"
#include "ui/screen_fixture.h"

namespace ui_screens_test {
namespace {

using game::framework::MessageKey;
using game::framework::MessageSystem;
using game::ui::BottomNotifyPopup;

constexpr float kShowingSeconds =
    BottomNotifyPopup::kOpenSeconds + BottomNotifyPopup::kStaySeconds + BottomNotifyPopup::kCloseSeconds;

class BottomNotifyPopupTest : public ScreenFixture {
protected:
    BottomNotifyPopupTest() {
        {
            platform::BuildScope build;
            content::scenes::BuildBottomNotifyPopup(canvas->gameObject());
        }
        notice = canvas->gameObject().GetComponentInChildren<BottomNotifyPopup>(true);
        Step();
    }
    static void Raise(const char* text) {
        MessageSystem::TriggerEvent(MessageKey::Popup::ShowBottomNotifyPopup, text);
    }
    bool Shown() const { return notice->parent->activeSelf(); }
    std::string Text() const { return notice->description->text(); }
    float Width() const { return notice->panel->transform().localScale().x; }

    BottomNotifyPopup* notice = nullptr;
};

TEST_F(BottomNotifyPopupTest, ANoticeOpensStaysAndClosesOnRealTimeWhileThePauseHolds) {
    ASSERT_TRUE(notice);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Width(), 0) << "closed between notices, so the first opens like the others";
    game::framework::GameManager::Instance()->Pause();

    Raise("Check your internet and try again");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(notice->isShowing);
    EXPECT_EQ(Text(), "Check your internet and try again");
    StepSeconds(BottomNotifyPopup::kOpenSeconds + 0.05f);
    EXPECT_FLOAT_EQ(Width(), 1);
    StepSeconds(BottomNotifyPopup::kStaySeconds + 0.1f);
    EXPECT_LT(Width(), 1) << "closing";
    EXPECT_TRUE(notice->isShowing);
    StepSeconds(BottomNotifyPopup::kCloseSeconds);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(notice->isShowing);
    EXPECT_FLOAT_EQ(Width(), 0);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0);
}

// Draws with the real fonts and keeps the lines of text drawn.
class TextLines : public platform::Painter {
public:
    struct Line {
        std::string text;
        float pixelSize;
    };
    std::vector<Line> Draw() {
        lines_.clear();
        platform::RenderFrame(*this, platform::Color::Black());
        return lines_;
    }

    platform::Vector2 screenSize() const override { return real().screenSize(); }
    void Clear(platform::Color color) override { real().Clear(color); }
    void FillRect(platform::Rect rect, platform::Color color, float rotation,
                  platform::Vector2 pivot) override {
        real().FillRect(rect, color, rotation, pivot);
    }
    void DrawSprite(const platform::Sprite& sprite, platform::Rect rect, platform::Color tint, float rotation,
                    platform::Vector2 pivot, bool flipX) override {
        real().DrawSprite(sprite, rect, tint, rotation, pivot, flipX);
    }
    void DrawSpritePart(const platform::Sprite& sprite, platform::Rect rect, platform::Color tint,
                        float fromX, float toX) override {
        real().DrawSpritePart(sprite, rect, tint, fromX, toX);
    }
    void DrawText(std::string_view utf8, platform::Vector2 position,
                  const platform::TextStyle& style) override {
        lines_.push_back({std::string(utf8), style.pixelSize});
        real().DrawText(utf8, position, style);
    }
    void DrawTextOutline(std::string_view utf8, platform::Vector2 position,
                         const platform::TextStyle& style) override {
        real().DrawTextOutline(utf8, position, style);
    }
    platform::Vector2 MeasureText(std::string_view utf8, float pixelSize, bool bold) override {
        return real().MeasureText(utf8, pixelSize, bold);
    }
    void SetClip(std::optional<platform::Rect> clip) override { real().SetClip(clip); }

private:
    platform::Painter& real() const { return surface_.painter(); }
    mutable platform::headless::SurfacePainter surface_{1080, 1920};
    std::vector<Line> lines_;
};

// However far open the strip is, its text is drawn in the same lines at the same size against the
// strip: never squeezed into a column of words spilling out of it.
TEST_F(BottomNotifyPopupTest, TheTextKeepsItsLinesAndItsSizeAgainstTheStripAsItOpensAndCloses) {
    TextLines painter;
    struct Case {
        const char* text;
        std::size_t lines;
    };
    for (const Case& c : {Case{"Check your internet and try again", 1},
                          Case{"Check your internet and try again, then watch the video once more", 2}}) {
        SCOPED_TRACE(c.text);
        Raise(c.text);
        StepSeconds(BottomNotifyPopup::kOpenSeconds + 0.05f);
        const std::vector<TextLines::Line> open = painter.Draw();
        ASSERT_EQ(open.size(), c.lines);
        int framesSeen = 0;
        while (notice->isShowing) {
            Step();
            const float scale = Width();
            const std::vector<TextLines::Line> lines = painter.Draw();
            if (lines.empty()) continue;  // too small to draw anything
            ++framesSeen;
            ASSERT_EQ(lines.size(), open.size()) << "at a scale of " << scale;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].text, open[i].text) << "at a scale of " << scale;
                EXPECT_NEAR(lines[i].pixelSize, open[i].pixelSize * scale, 0.01f)
                    << "at a scale of " << scale;
            }
        }
        EXPECT_GT(framesSeen, BottomNotifyPopup::kCloseSeconds * 60 / 2) << "the closing was looked at";
    }
}

TEST_F(BottomNotifyPopupTest, NoticesRaisedWhileOneShowsAreDroppedNotQueued) {
    Raise("Not enough coin");
    StepSeconds(0.5f);
    Raise("Not enough coin");
    Raise("Check your internet and try again");
    EXPECT_EQ(Text(), "Not enough coin");
    StepSeconds(kShowingSeconds - 0.5f - 0.1f);  // closing, still on screen
    Raise("Check your internet and try again");
    StepSeconds(0.15f);
    EXPECT_FALSE(Shown()) << "the first notice ended on time, and nothing followed it";

    Raise("Check your internet and try again");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "Check your internet and try again");
}

TEST_F(BottomNotifyPopupTest, AStripWhoseAnimationWasStoppedFromOutsideTakesTheNextNotice) {
    Raise("Not enough coin");
    StepSeconds(0.5f);
    platform::TweenManager::KillAll();
    Raise("Check your internet and try again");
    EXPECT_EQ(Text(), "Check your internet and try again");
    StepSeconds(kShowingSeconds + 0.05f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(notice->isShowing);
}

}  // namespace
}  // namespace ui_screens_test
