// The stand-alone rank list: its 5000 empty rows, its jump to a row and its rise.
#include "ui/leaderboard/rank_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/object_template.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_text.h"
#include "support/engine_fixture.h"
#include "ui/leaderboard/rank_view.h"

namespace {

using game::ui::RankPanel;
using game::ui::RankView;
using platform::GameObject;
using platform::ui::RectTransform;

constexpr float kViewHeight = 1000;
constexpr std::string_view kTemplateName = "as the template made it";

// A row whose name label shows what the template wrote, so a fill would show.
GameObject* BuildRow(GameObject* parent) {
    GameObject& row =
        RectTransform::Create("Row", parent, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}})->gameObject();
    auto* view = row.AddComponent<RankView>();
    auto* name = RectTransform::Create("Name", &row)->gameObject().AddComponent<platform::ui::UIText>();
    name->SetText(kTemplateName);
    view->namePlayer = name->RefAs<platform::ui::UIText>();
    return &row;
}

class RankPanelTest : public testing_support::EngineFixture {
protected:
    RankPanelTest() {
        {
            platform::BuildScope build;
            auto* canvas = GameObject::Create("Canvas")->AddComponent<platform::ui::Canvas>();
            RectTransform* area = RectTransform::Create(
                "List", &canvas->gameObject(), {.anchoredPosition = {0, 0}, .sizeDelta = {900, kViewHeight}});
            auto* scroll = area->gameObject().AddComponent<platform::ui::ScrollRect>();
            scroll->SetContent(RectTransform::Create("Content", &area->gameObject(),
                                                     {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}}));
            list = area->gameObject().AddComponent<platform::ui::RecyclingList>();
            panel = area->gameObject().AddComponent<RankPanel>();
            panel->listScroller = list->RefAs<platform::ui::RecyclingList>();
            panel->view = std::make_shared<platform::ObjectTemplate>("RankPanelRow", &BuildRow);
        }
        Step();
    }

    platform::ui::RecyclingList* list = nullptr;
    RankPanel* panel = nullptr;
};

TEST_F(RankPanelTest, LoadDataShowsFiveThousandEmptyRowsFromTheGivenOneAtTheTop) {
    struct Case {
        int index;
        float scrollPosition;  // the view's top, below the content's
    };
    // The last rows cannot come to the top: the list stops at its end.
    const Case cases[] = {{0, 0},
                          {1, RankPanel::kRowHeight},
                          {2500, 2500 * RankPanel::kRowHeight},
                          {4999, RankPanel::kRowCount * RankPanel::kRowHeight - kViewHeight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        panel->LoadData(c.index);
        EXPECT_EQ(list->dataSource(), panel);
        EXPECT_EQ(list->rowCount(), RankPanel::kRowCount);
        EXPECT_FLOAT_EQ(list->contentHeight(), RankPanel::kRowCount * RankPanel::kRowHeight);
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.scrollPosition);
        const auto rows = list->activeRows();
        ASSERT_FALSE(rows.empty());
        const int first = static_cast<int>(c.scrollPosition / RankPanel::kRowHeight);
        EXPECT_EQ(rows.front()->dataIndex(), first);
        for (platform::ui::ListRowView* row : rows) {
            EXPECT_EQ(row->gameObject().name(), "Cell " + std::to_string(row->dataIndex()));
            EXPECT_EQ(dynamic_cast<RankView*>(row)->namePlayer->text(), kTemplateName) << "not filled";
        }
    }
    panel->LoadData();  // from the top by default
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
}

TEST_F(RankPanelTest, DoactionSendsTheRowsUpAfterASecondOfGameTime) {
    panel->LoadData();
    RectTransform& container = *list->container();
    const float startY = container.transform().position().y;
    const float target = container.anchoredPosition().y + RankPanel::kRiseDistance;
    panel->Doaction();
    platform::Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(container.transform().position().y, startY) << "on game time: held while paused";
    platform::Time::SetTimeScale(1);
    StepSeconds(RankPanel::kRiseDelaySeconds - 0.1f);
    EXPECT_FLOAT_EQ(container.transform().position().y, startY);
    StepSeconds(RankPanel::kRiseSeconds + 0.15f);
    EXPECT_NEAR(container.transform().position().y, target, 1e-2f);
}

}  // namespace
