#pragma once
// RankView: one row of the leaderboard: its background, the rank as "#<rank>", the flag, an avatar,
// the name and the score. The list recycles rows, so every fill sets every part; names come from
// outside the game's own texts and are shown literally (the layout builds the labels with rich text
// off). Main thread only.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/recycling_list.h"

namespace platform::ui {
class UIImage;
class UIText;
}  // namespace platform::ui

namespace game::ui {

class RankView : public platform::ui::ListRowView {
public:
    // Editor values: the widgets of the row and the backgrounds it chooses from.
    platform::Ref<platform::ui::UIImage> panel;
    platform::Ref<platform::ui::UIText> stt;
    platform::Ref<platform::ui::UIImage> flagUI;
    platform::Ref<platform::ui::UIImage> avatar;
    platform::Ref<platform::ui::UIText> namePlayer;
    platform::Ref<platform::ui::UIText> txtScore;
    std::shared_ptr<platform::Sprite> top1Panel, top2Panel, top3Panel, youPanel, defaultPanel;

    // `id` is the shown rank (1-based).
    void Init(std::int32_t id, std::string_view name, std::int32_t score,
              std::shared_ptr<platform::Sprite> flag);
    void SetAvatar(std::shared_ptr<platform::Sprite> sprite);
    // Draws the background and shows the rank, flag, avatar, name and score, or leaves the row blank.
    void EnableView(bool isEnable);
    // The player's background, else the podium's for ranks 1 to 3, else the plain one.
    void SetPanelRank(std::int32_t rank, bool isYou);
};

}  // namespace game::ui
