#include "content/scenes/bottom_notify_popup_layout.h"

#include "content/art/art_paths.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "ui/popups/bottom_notify_popup.h"

namespace content::scenes {
namespace {
using namespace platform;
using namespace platform::ui;

// Near the bottom edge, below the screens' and popups' buttons.
constexpr RectLayout kPanelLayout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 170}, {900, 130}};
// Stretched over the panel but 50 narrower: of its 900, the text gets 850, with 25 free at each
// end.
constexpr RectLayout kTextLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-50, 0}};
// "Check your internet and try again" fits on one line.
constexpr float kTextFontSize = 42;

}  // namespace

void BuildBottomNotifyPopup(GameObject& noticeLayer) {
    GameObject& root = RectTransform::Create("BottomNotifyPopup", &noticeLayer, kStretched)->gameObject();
    auto* notice = root.AddComponent<game::ui::BottomNotifyPopup>();
    GameObject& content = RectTransform::Create("Content", &root, kStretched)->gameObject();
    UIImage* panel = MakeImage("Panel", &content, art::ArtPaths::noticePanel, kPanelLayout);
    panel->raycastTarget = false;
    panel->transform().SetLocalScale(game::ui::BottomNotifyPopup::kClosedScale);
    UIText* text = MakeLabel("Description", &panel->gameObject(), "", kTextFontSize, kTextLayout);
    text->bold = true;

    notice->parent = content.ref();
    notice->root = root.ref();
    notice->panel = panel->gameObject().ref();
    notice->description = text->RefAs<UIText>();
    content.SetActive(false);
}

}  // namespace content::scenes
