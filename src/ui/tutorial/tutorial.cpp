#include "ui/tutorial/tutorial.h"

#include "platform/core/assert.h"
#include "platform/core/object.h"
#include "save/key_utils.h"
#include "save/stored_flag.h"

namespace game::ui {

void Tutorial::OnCreate() {
    instance.Publish(*this);
    playfield::TouchHint::instance.Publish(*this);
}

void Tutorial::ShowTutorial() {
    LE_ASSERT_MAIN_THREAD();
    completed_ = save::StoredFlag::IsSet(save::KeyUtils::TutorialEnable);
    if (completed_) return;
    if (tutorial) tutorial->SetActive(true);
}

void Tutorial::Hide() {
    LE_ASSERT_MAIN_THREAD();
    if (tutorial) tutorial->SetActive(false);
    // Every press on the play field hides the hint; the flag is written only the first time.
    if (completed_) return;
    completed_ = true;
    save::StoredFlag::Set(save::KeyUtils::TutorialEnable);
}

}  // namespace game::ui
