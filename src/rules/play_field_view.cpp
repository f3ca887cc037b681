#include "rules/play_field_view.h"

#include "platform/core/engine_reset.h"

namespace game::rules {
namespace {
float height = PlayFieldView::kDefaultHeight;
}  // namespace

float PlayFieldView::Height() {
    return height;
}

void PlayFieldView::SetHeight(float viewHeight) {
    height = viewHeight;
}

void PlayFieldView::Reset() {
    height = kDefaultHeight;
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, &PlayFieldView::Reset};

}  // namespace game::rules
