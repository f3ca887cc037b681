#include "ui/tutorial/tutorial.h"

#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/storage/player_prefs.h"
#include "save/key_utils.h"
#include "support/engine_fixture.h"

namespace ui_test {
namespace {

using TutorialTest = testing_support::EngineFixture;

TEST_F(TutorialTest, TheTouchHintShowsUntilItIsCompleted) {
    platform::BuildScope build;
    auto* tutorial = platform::GameObject::Create("Tutorial")->AddComponent<game::ui::Tutorial>();
    tutorial->tutorial = platform::GameObject::Create("Hint", &tutorial->gameObject());
    tutorial->tutorial->SetActive(false);

    tutorial->ShowTutorial();
    EXPECT_TRUE(tutorial->tutorial->activeSelf()) << "a run left before any touch shows it again";
    tutorial->Hide();
    EXPECT_FALSE(tutorial->tutorial->activeSelf());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(game::save::KeyUtils::TutorialEnable), 1);
    tutorial->ShowTutorial();
    EXPECT_FALSE(tutorial->tutorial->activeSelf());
}

}  // namespace
}  // namespace ui_test
