/*
 * Turns screen points and rectangles into scripted pointer samples and queues them on the headless
 * backend, where they wait for the test to step frames.
 */
#include "support/ui_driver.h"

namespace testing_support {

platform::Vector2 ScreenCentre(const platform::ui::RectTransform& rect) {
    return rect.LocalToScreenPoint(rect.rect().Center());
}

void QueuePress(platform::headless::HeadlessBackend& backend, platform::Vector2 at) {
    // The flags read as pressed now, held and released now: a press sets the first two, a hold the
    // second, a release the third.
    backend.QueuePointer({true, true, false, at});
}
void QueueHold(platform::headless::HeadlessBackend& backend, platform::Vector2 at) {
    backend.QueuePointer({false, true, false, at});
}
void QueueRelease(platform::headless::HeadlessBackend& backend, platform::Vector2 at) {
    backend.QueuePointer({false, false, true, at});
}

void QueueClick(platform::headless::HeadlessBackend& backend, platform::Vector2 at) {
    QueuePress(backend, at);
    QueueRelease(backend, at);
}

void QueueClick(platform::headless::HeadlessBackend& backend, const platform::ui::RectTransform& rect) {
    QueueClick(backend, ScreenCentre(rect));
}

}  // namespace testing_support
