// The recycling scroll list: only the rows in view exist and are reused as it scrolls, jumps land
// the asked-for point of a row on the asked-for point of the view, moving jumps run on real time,
// and looping lists wrap.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object_template.h"
#include "platform/time/time.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class Row : public ListRowView {};

class Source : public IListDataSource {
public:
    int count = 0;
    float height = 0;
    const ObjectTemplate* rowTemplate = nullptr;

    int GetRowCount(RecyclingList&) override { return count; }
    float GetRowHeight(RecyclingList&, int) override { return height; }
    ListRowView* GetRowView(RecyclingList& list, int dataIndex) override {
        Row* row = list.GetRecycledRow<Row>(*rowTemplate);
        row->gameObject().SetName("Cell " + std::to_string(dataIndex));
        return row;
    }
};

class RecyclingListTest : public UiFixture {
protected:
    void Build(int count, float rowHeight, float viewHeight, float spacing = 0, bool loop = false) {
        RectTransform* area = Rect("Scroller", nullptr, Centered({0, 0}, {1080, viewHeight}));
        scroll = area->gameObject().AddComponent<ScrollRect>();
        content = Rect("Container", &area->gameObject(),
                       {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}});
        scroll->SetContent(content);
        list = area->gameObject().AddComponent<RecyclingList>();
        list->spacing = spacing;
        list->loop = loop;
        rowTemplate = std::make_shared<ObjectTemplate>("Row", [this](GameObject* parent) {
            ++made;
            RectTransform* rt = RectTransform::Create("Row", parent, FullStretch());
            rt->gameObject().AddComponent<UIImage>();
            rt->gameObject().AddComponent<Row>();
            return &rt->gameObject();
        });
        source.count = count;
        source.height = rowHeight;
        source.rowTemplate = rowTemplate.get();
        list->SetDataSource(&source);
        list->ReloadData();
    }
    std::vector<int> Shown() const {
        std::vector<int> indices;
        for (ListRowView* row : list->activeRows()) indices.push_back(row->dataIndex());
        return indices;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i) r.push_back(i);
        return r;
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RecyclingList* list = nullptr;
    std::shared_ptr<ObjectTemplate> rowTemplate;
    Source source;
    int made = 0;
};

TEST_F(RecyclingListTest, OnlyTheRowsInViewExistAndAreReusedWhileScrolling) {
    Build(5000, 117, 1500);
    EXPECT_EQ(Shown(), Range(0, 12));  // rows starting above 1500
    EXPECT_EQ(list->contentHeight(), 5000 * 117);

    for (float s = 0; s <= list->contentHeight(); s += 997) {
        list->SetScrollPosition(s);
        const float top = list->scrollPosition();
        int first = 0;
        while (static_cast<float>(first + 1) * 117 <= top) ++first;
        int last = first;
        while (last + 1 < 5000 && static_cast<float>(last + 1) * 117 < top + 1500) ++last;
        ASSERT_EQ(Shown(), Range(first, last)) << "at " << top;
        for (ListRowView* row : list->activeRows()) {
            EXPECT_EQ(row->gameObject().name(), "Cell " + std::to_string(row->dataIndex()));
            EXPECT_NEAR(row->GetComponent<RectTransform>()->anchoredPosition().y, -117.0f * row->dataIndex(),
                        1e-2);
        }
    }
    EXPECT_NEAR(list->scrollPosition(), 5000 * 117 - 1500, 0.5);
    EXPECT_LE(made, 14);
    EXPECT_EQ(content->gameObject().childCount(), static_cast<std::size_t>(made));
}

TEST_F(RecyclingListTest, ARowThatScrollsOutIsTheOneThatComesIn) {
    Build(100, 100, 500);
    ASSERT_EQ(Shown(), Range(0, 4));
    GameObject* first = &list->activeRows().front()->gameObject();
    list->SetScrollPosition(100);
    EXPECT_EQ(Shown(), Range(1, 5));
    EXPECT_EQ(&list->activeRows().back()->gameObject(), first);
    EXPECT_EQ(first->name(), "Cell 5");
    EXPECT_EQ(made, 5);
}

struct JumpCase {
    const char* name;
    int index;
    float listOffset, rowOffset;
    bool useSpacing;
    float expected;
};
void PrintTo(const JumpCase& c, std::ostream* out) {
    *out << c.name;
}

class ListJumpTest : public RecyclingListTest, public ::testing::WithParamInterface<JumpCase> {};

// 5000 rows of 117 with a spacing of 10 (a pitch of 127) in a view 1500 high.
TEST_P(ListJumpTest, LandsTheRowsPointOnTheViewsPoint) {
    Build(5000, 117, 1500, 10);
    const JumpCase& c = GetParam();
    list->JumpToDataIndex(c.index,
                          {.listOffset = c.listOffset, .rowOffset = c.rowOffset, .useSpacing = c.useSpacing});
    EXPECT_NEAR(list->scrollPosition(), c.expected, 0.5);
    const std::vector<int> shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.front(), c.index);
    EXPECT_GE(shown.back(), c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ListJumpTest,
    ::testing::Values(
        JumpCase{"RowAtTheTop", 100, 0, 0, true, 12700},
        JumpCase{"RowOffsetByPitchAtTheBottom", 100, 1, 3.55f, true, 12700 + 3.55f * 127 - 1500},
        JumpCase{"RowOffsetByHeightAtTheBottom", 100, 1, 3.55f, false, 12700 + 3.55f * 117 - 1500},
        JumpCase{"RowCentredInTheView", 100, 0.5f, 0.5f, true, 12700 + 63.5f - 750},
        JumpCase{"StopsAtTheTop", 0, 1, 0, true, 0},
        JumpCase{"StopsAtTheBottom", 4999, 0, 0, true, 4999 * 127 + 117 - 1500},
        JumpCase{"NearTheEndWithinRange", 4996, 1, 1, true, 4997 * 127 - 1500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecyclingListTest, TheJumpedToPointIsWhereItShowsOnScreen) {
    Build(5000, 117, 1500, 10);
    list->JumpToDataIndex(100, {.listOffset = 1, .rowOffset = 3.55f});
    RectTransform* row = nullptr;
    for (ListRowView* r : list->activeRows())
        if (r->dataIndex() == 100) row = r->GetComponent<RectTransform>();
    ASSERT_NE(row, nullptr);
    const float rowTop = row->LocalToScreenPoint({0, row->rect().y + row->rect().height}).y;
    const float viewBottom = 960 - 750;
    EXPECT_NEAR(rowTop - 3.55f * 127, viewBottom, 0.5);
}

TEST_F(RecyclingListTest, ALinearJumpMovesOnRealTimeAndReportsItsEndOnce) {
    Build(5000, 127, 1500);
    Time::SetTimeScale(0);
    int firstDone = 0, secondDone = 0;
    list->JumpToDataIndex(
        10, {.movement = ListMovement::Linear, .seconds = 1, .onComplete = [&] { ++firstDone; }});
    list->JumpToDataIndex(
        50, {.movement = ListMovement::Linear, .seconds = 1, .onComplete = [&] { ++secondDone; }});
    StepSeconds(0.5f);
    EXPECT_NEAR(list->scrollPosition(), 50 * 127 / 2.0f, 50 * 127 / 60.0f + 1);
    EXPECT_TRUE(list->isJumping());
    StepSeconds(0.5f);
    Step();
    EXPECT_NEAR(list->scrollPosition(), 50 * 127, 0.5);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(firstDone, 0);  // replaced before it arrived
    EXPECT_EQ(Shown().front(), 50);
    EXPECT_FALSE(list->isJumping());
}

TEST_F(RecyclingListTest, ReloadingKeepsTheRowsForReuseAndGoesToTheAskedFraction) {
    Build(1000, 100, 1000);
    source.count = 500;
    list->ReloadData(1);
    EXPECT_NEAR(list->scrollPosition(), 500 * 100 - 1000, 0.5);
    EXPECT_EQ(Shown(), Range(490, 499));
    EXPECT_EQ(made, 10);
}

TEST_F(RecyclingListTest, AnEmptyListShowsNothingAndFinishesJumpsAtOnce) {
    Build(0, 100, 1000);
    bool done = false;
    list->JumpToDataIndex(
        3, {.movement = ListMovement::Linear, .seconds = 1, .onComplete = [&] { done = true; }});
    EXPECT_TRUE(done);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RecyclingListTest, ALoopingListWrapsAndJumpsTheAskedWay) {
    Build(5, 100, 250, 0, true);  // one round is 500 high
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));

    list->JumpToDataIndex(3);  // closest: back up through 4 and 3
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 0}));
    const float up = list->scrollPosition();

    list->JumpToDataIndex(1, {.direction = ListJumpDirection::Down});
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
    list->JumpToDataIndex(1, {.direction = ListJumpDirection::Up});
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));

    // Scrolling on and on never reaches an end.
    for (int i = 0; i < 40; ++i) list->SetScrollPosition(list->scrollPosition() + 70);
    EXPECT_EQ(Shown().size(), 3u);
    EXPECT_GE(list->scrollPosition(), 500 - 0.5);
    EXPECT_LT(list->scrollPosition(), 1000 + 0.5);
    (void)up;
}

}  // namespace
}  // namespace ui_test
