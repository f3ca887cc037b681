/*
 * Swaps the icon and panel sprites to match the selected state, skipping whichever image is not
 * set.
 */
#include "ui/base/button_change_sprite.h"

#include "platform/ui/ui_image.h"

namespace game::ui {

void ButtonChangeSprite::InitOrUpdateView(bool isSelect) {
    if (image) image->sprite = isSelect ? selectIcon : unSelectIcon;
    if (panel) panel->sprite = isSelect ? selectPanel : unSelectPanel;
}

}  // namespace game::ui
