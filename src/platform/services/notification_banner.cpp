#include "platform/services/notification_banner.h"

#include "platform/core/object.h"
#include "platform/time/time.h"

namespace platform::services {
namespace {
constexpr Color kFill = Color::Hex(0x1A202C, 0.92f);
constexpr Color kTitle = Color::Hex(0xF6E05E);
constexpr float kTitleSize = 64, kTextSize = 52;  // on a 1920-pixel-high screen

Ref<NotificationBanner>& Instance() {
    static Ref<NotificationBanner> banner;
    return banner;
}
}  // namespace

NotificationBanner* NotificationBanner::instance() {
    if (!Instance()) {
        GameObject* object = GameObject::Create("NotificationBanner");
        GameObject::DontDestroyOnLoad(object);
        Instance() = object->AddComponent<NotificationBanner>()->RefAs<NotificationBanner>();
    }
    return Instance().Get();
}

void NotificationBanner::Enqueue(std::string title, std::string text) {
    instance()->queue_.emplace_back(std::move(title), std::move(text));
}

void NotificationBanner::WithdrawAll() {
    // Looks at the reference and not at instance(), so that withdrawing does not create a banner.
    if (!Instance()) return;
    Instance()->queue_.clear();
    Instance()->shownSeconds_ = 0;
}

void NotificationBanner::Update() {
    if (!showing()) return;
    // Unscaled, so the strip also goes away while the game's time is stopped.
    shownSeconds_ += Time::unscaledDeltaTime();
    if (shownSeconds_ >= kShowSeconds) {
        queue_.pop_front();
        shownSeconds_ = 0;
    }
}

void NotificationBanner::Render(Painter& painter) {
    if (!showing()) return;
    const Vector2 size = painter.screenSize();
    const Rect strip = ServiceOverlay::ScreenRect(0.04f, 0.86f, 0.92f, 0.1f);
    painter.FillRect(strip, kFill);
    const auto& [title, text] = queue_.front();
    // Both lines are placed by the strip's own y and height: in a strip 100 high the title sits 70
    // and the text 30 from its y.
    painter.DrawText(title, {size.x * 0.08f, strip.y + strip.height * 0.7f},
                     {ServiceOverlay::TextSize(kTitleSize), kTitle, TextAlign::Left, true});
    painter.DrawText(text, {size.x * 0.08f, strip.y + strip.height * 0.3f},
                     {ServiceOverlay::TextSize(kTextSize), Color::White(), TextAlign::Left});
}

}  // namespace platform::services
