#pragma once
// RankPanel: a stand-alone list of kRowCount empty leaderboard rows, for controls and animations
// wired in the editor. It is the data source of its own recycling list: every row is a recycled
// copy of `view` named "Cell <data index>" and left as the template made it. LoadData shows the
// list from a row at once; Doaction sends the rows' container up by kRiseDistance after
// kRiseDelaySeconds, on scaled time. The scenes place none: where it goes is authored content.
//
// Wiring (editor values, set before it comes alive): `listScroller` and `view`. Main thread only.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"
#include "platform/ui/recycling_list.h"

namespace game::ui {

class RankPanel : public platform::Component, public platform::ui::IListDataSource {
public:
    static constexpr int kRowCount = 5000;
    static constexpr float kRowHeight = 127;
    // Doaction's rise: the container's world height goes to its anchored height plus this.
    static constexpr float kRiseDistance = 6350;
    static constexpr float kRiseSeconds = 0.25f;
    static constexpr float kRiseDelaySeconds = 1;

    platform::Ref<platform::ui::RecyclingList> listScroller;
    std::shared_ptr<platform::ObjectTemplate> view;  // the row, carrying a RankView

    // Makes the panel its list's data source, reloads it and shows `index` at the top at once.
    void LoadData(int index = 0);
    void Doaction();

    int GetRowCount(platform::ui::RecyclingList& list) override;
    float GetRowHeight(platform::ui::RecyclingList& list, int dataIndex) override;
    platform::ui::ListRowView* GetRowView(platform::ui::RecyclingList& list, int dataIndex) override;

    // The list must not keep asking a panel that is gone.
    void OnDestroy() override;
};

}  // namespace game::ui
