#include "ui/leaderboard/rank_view.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/assert.h"
#include "platform/core/object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace game::ui {
namespace {

template <class Widget>
void ShowObject(const platform::Ref<Widget>& widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

void RankView::Init(std::int32_t id, std::string_view name, std::int32_t score,
                    std::shared_ptr<platform::Sprite> flag) {
    LE_ASSERT_MAIN_THREAD();
    if (stt) stt->SetText(fmt::format("#{}", id));
    if (namePlayer) namePlayer->SetText(name);
    if (txtScore) txtScore->SetText(fmt::format("{}", score));
    if (flagUI) flagUI->sprite = std::move(flag);
}

void RankView::SetAvatar(std::shared_ptr<platform::Sprite> sprite) {
    LE_ASSERT_MAIN_THREAD();
    if (avatar) avatar->sprite = std::move(sprite);
}

void RankView::EnableView(bool isEnable) {
    LE_ASSERT_MAIN_THREAD();
    if (panel) panel->SetEnabled(isEnable);
    ShowObject(stt, isEnable);
    ShowObject(flagUI, isEnable);
    ShowObject(avatar, isEnable);
    ShowObject(namePlayer, isEnable);
    ShowObject(txtScore, isEnable);
}

void RankView::SetPanelRank(std::int32_t rank, bool isYou) {
    LE_ASSERT_MAIN_THREAD();
    if (!panel) return;
    if (isYou)
        panel->sprite = youPanel;
    else if (rank == 1)
        panel->sprite = top1Panel;
    else if (rank == 2)
        panel->sprite = top2Panel;
    else if (rank == 3)
        panel->sprite = top3Panel;
    else
        panel->sprite = defaultPanel;
}

}  // namespace game::ui
