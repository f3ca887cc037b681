#include "content/scenes/coin_fly_layout.h"

#include <memory>

#include "content/art/art_paths.h"
#include "content/scenes/scene_kit.h"
#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/core/resources.h"
#include "platform/render/sprite.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "ui/coin_fly/reward_effect.h"

namespace content::scenes {
namespace {
using art::ArtPaths;
using platform::GameObject;
using platform::ui::RectLayout;
using platform::ui::RectTransform;

constexpr RectLayout kIconLayout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {84, 84}};
// Enough for the result popup's and the share card's ten coins without growing during play.
constexpr int kPlacedIcons = 10;

GameObject* MakeIcon(GameObject* holder) {
    platform::ui::UIImage* icon = MakeImage("Icon", holder, ArtPaths::coin, kIconLayout);
    icon->raycastTarget = false;
    // Inactive until used, so the icons placed ahead do not show as a pile of coins in the centre
    // of the layer.
    icon->gameObject().SetActive(false);
    return &icon->gameObject();
}

}  // namespace

void BuildCoinFly(GameObject& layer, const HudFlyTargets& targets) {
    GameObject* root = &RectTransform::Create("RewardEffect", &layer, kStretched)->gameObject();
    GameObject* holder = &RectTransform::Create("Holder", root, kStretched)->gameObject();
    for (int i = 0; i < kPlacedIcons; ++i) MakeIcon(holder);

    auto* effect = root->AddComponent<game::ui::RewardEffect>();
    effect->holderCoin = holder->ref();
    effect->coinTemplate = std::make_shared<platform::ObjectTemplate>("CoinFlyIcon", &MakeIcon);
    // A missing target still takes its place as an empty reference. If it were skipped, a null
    // coin counter would move the experience bar from index 1 to index 0.
    for (GameObject* target : {targets.coinCounter, targets.expBar})
        effect->targets.push_back(target ? target->ref() : platform::Ref<GameObject>{});
    // Same order as the targets: the coin first, experience second.
    effect->sprites = {platform::Resources::Load<platform::Sprite>(ArtPaths::coin),
                       platform::Resources::Load<platform::Sprite>(ArtPaths::exp)};
}

}  // namespace content::scenes
