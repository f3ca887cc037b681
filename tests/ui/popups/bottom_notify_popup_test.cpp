// The notice strip as the first scene builds it: it opens, stays and closes on real time while the
// game is paused, drops what is raised while it shows, and is not left stuck when its animation is
// stopped from outside.
#include "ui/popups/bottom_notify_popup.h"

#include <string>

#include "content/scenes/bottom_notify_popup_layout.h"
#include "framework/game_manager.h"
#include "framework/message_key.h"
#include "framework/message_system.h"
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
