#pragma once
// ButtonChangeSprite: the two-state look of an on/off button (an icon and a panel, each with an on
// and an off sprite). It changes only the look; the state and what a click does belong to the
// screen that owns the button, which adds its listeners to `button`.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

namespace platform::ui {
class Button;
class UIImage;
}  // namespace platform::ui

namespace game::ui {

class ButtonChangeSprite : public platform::Component {
public:
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::UIImage> image;
    std::shared_ptr<platform::Sprite> selectIcon;
    std::shared_ptr<platform::Sprite> unSelectIcon;
    platform::Ref<platform::ui::UIImage> panel;
    std::shared_ptr<platform::Sprite> selectPanel;
    std::shared_ptr<platform::Sprite> unSelectPanel;

    void InitOrUpdateView(bool isSelect);
    void OnClick(bool isSelect) { InitOrUpdateView(isSelect); }
};

}  // namespace game::ui
