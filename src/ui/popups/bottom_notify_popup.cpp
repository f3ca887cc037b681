#include "ui/popups/bottom_notify_popup.h"

#include "framework/message_key.h"
#include "framework/message_system.h"
#include "platform/core/assert.h"
#include "platform/core/object.h"
#include "platform/tween/tween_sequence.h"
#include "platform/tween/tween_transform.h"
#include "platform/ui/ui_text.h"

namespace game::ui {
namespace {
using framework::Listener;
using framework::MessageKey;
using framework::MessageSystem;
}  // namespace

void BottomNotifyPopup::OnCreate() {
    MessageSystem::StartListening(MessageKey::Popup::ShowBottomNotifyPopup,
                                  Listener::Of(this, &BottomNotifyPopup::Show));
}

void BottomNotifyPopup::OnDisable() {
    MessageSystem::StopListening(MessageKey::Popup::ShowBottomNotifyPopup,
                                 Listener::Of(this, &BottomNotifyPopup::Show));
}

void BottomNotifyPopup::Show(const std::string& text) {
    LE_ASSERT_MAIN_THREAD();
    if (!panel) return;
    if (isShowing && animation_.IsActive()) return;
    animation_.Kill();
    if (description) description->SetText(text);
    isShowing = true;
    if (parent) parent->SetActive(true);
    animation_ = platform::Sequence::Create()
                     .Append(platform::Tweens::Scale(panel->transform(), kOpenScale, kOpenSeconds))
                     .AppendInterval(kStaySeconds)
                     .AppendCallback([this] { Hide(); })
                     .SetTarget(*this)
                     .SetUpdate(true);
}

void BottomNotifyPopup::Hide() {
    LE_ASSERT_MAIN_THREAD();
    if (!panel) return;
    animation_.Kill();
    animation_ = platform::Sequence::Create()
                     .Append(platform::Tweens::Scale(panel->transform(), kClosedScale, kCloseSeconds))
                     .AppendCallback([this] { Close(); })
                     .SetTarget(*this)
                     .SetUpdate(true);
}

void BottomNotifyPopup::Close() {
    if (parent) parent->SetActive(false);
    isShowing = false;
}

}  // namespace game::ui
