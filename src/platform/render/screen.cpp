#include "platform/render/screen.h"

#include "platform/core/engine_reset.h"

namespace platform {

void Screen::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Screen::Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

const ResetRegistration kReset{ResetStage::ClearState, &Screen::Reset};

}  // namespace platform
