#include "ui/leaderboard/rank_panel.h"

#include <string>

#include "platform/core/object.h"
#include "platform/tween/tween_transform.h"
#include "platform/ui/rect_transform.h"
#include "ui/leaderboard/rank_view.h"

namespace game::ui {

void RankPanel::LoadData(int index) {
    if (!listScroller) return;
    listScroller->SetDataSource(this);
    listScroller->ReloadData(0);
    listScroller->JumpToDataIndex(index, {.listOffset = 0, .rowOffset = 0});
}

void RankPanel::Doaction() {
    if (!listScroller) return;
    platform::ui::RectTransform* container = listScroller->container();
    if (!container) return;
    platform::Tweens::MoveY(container->transform(), container->anchoredPosition().y + kRiseDistance,
                            kRiseSeconds)
        .SetDelay(kRiseDelaySeconds);
}

int RankPanel::GetRowCount(platform::ui::RecyclingList&) {
    return kRowCount;
}

float RankPanel::GetRowHeight(platform::ui::RecyclingList&, int) {
    return kRowHeight;
}

platform::ui::ListRowView* RankPanel::GetRowView(platform::ui::RecyclingList& list, int dataIndex) {
    if (!view) return nullptr;
    auto* row = list.GetRecycledRow<RankView>(*view);
    if (row) row->gameObject().SetName("Cell " + std::to_string(dataIndex));
    return row;
}

void RankPanel::OnDestroy() {
    if (listScroller && listScroller->dataSource() == this) listScroller->SetDataSource(nullptr);
}

}  // namespace game::ui
