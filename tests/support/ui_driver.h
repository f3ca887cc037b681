#pragma once
// Drives interface objects with the headless backend's scripted pointer: a click is a press in
// one frame and a release in the next, so it completes after two frames.
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace testing_support {

// The centre of an interface object's rectangle on screen.
platform::Vector2 ScreenCentre(const platform::ui::RectTransform& rect);
void QueuePress(platform::headless::HeadlessBackend& backend, platform::Vector2 at);
void QueueHold(platform::headless::HeadlessBackend& backend, platform::Vector2 at);
void QueueRelease(platform::headless::HeadlessBackend& backend, platform::Vector2 at);
void QueueClick(platform::headless::HeadlessBackend& backend, platform::Vector2 at);
void QueueClick(platform::headless::HeadlessBackend& backend, const platform::ui::RectTransform& rect);

}  // namespace testing_support
