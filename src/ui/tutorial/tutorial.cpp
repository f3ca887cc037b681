#include "ui/tutorial/tutorial.h"

#include "platform/object.h"
#include "platform/player_prefs.h"
#include "save/key_utils.h"

namespace game::ui {

void Tutorial::OnCreate() {
    instance.Publish(*this);
    playfield::TouchHint::instance.Publish(*this);
}

void Tutorial::ShowTutorial() {
    if (platform::PlayerPrefs::GetInt(save::KeyUtils::TutorialEnable, 0) == kCompleted) return;
    if (tutorial) tutorial->SetActive(true);
}

void Tutorial::Hide() {
    if (tutorial) tutorial->SetActive(false);
    platform::PlayerPrefs::SetInt(save::KeyUtils::TutorialEnable, kCompleted);
}

}  // namespace game::ui
