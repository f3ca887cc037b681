#pragma once
// RecyclingList: a vertical scroll list of any number of rows in which only the rows in view
// exist. It sits on the object of a ScrollRect and uses that scroll area's content as the
// container of its rows. A data source answers the number of rows, each row's height and a filled
// row view for a data index; the list asks for a row only when it scrolls into view, and a row
// that scrolls out is deactivated and kept for reuse, by its template, through GetRecycledRow.
// Rows are laid out top to bottom, `spacing` apart, between `paddingTop` and `paddingBottom`;
// the list sets each row's vertical anchors, pivot, height and position and leaves its horizontal
// layout alone. A looping list repeats its rows endlessly (no padding) and scrolls both ways.
//
// Timing: the rows follow the scroll position at LateUpdate, and at once after ReloadData,
// SetScrollPosition and a jump. A jump with Linear movement travels at a constant speed over its
// time on real time (it plays while the game is paused), stepped at Update, then calls its
// completion callback; a new jump replaces a running one, whose callback is then never called.
// The data source must outlive the list, or be cleared with SetDataSource(nullptr).
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/ref.h"

namespace platform::ui {

class RecyclingList;
class RectTransform;
class ScrollRect;

// Base of a row's component (on the root of the row template).
class ListRowView : public Component {
public:
    // The data index the row shows, -1 while it waits for reuse.
    int dataIndex() const { return dataIndex_; }
    // Called for every row in view by RefreshActiveRows.
    virtual void RefreshRowView() {}

private:
    friend class RecyclingList;
    const ObjectTemplate* template_ = nullptr;
    int dataIndex_ = -1;
};

class IListDataSource {
public:
    virtual ~IListDataSource() = default;
    virtual int GetRowCount(RecyclingList& list) = 0;
    virtual float GetRowHeight(RecyclingList& list, int dataIndex) = 0;
    // The row for the data index, filled: normally list.GetRecycledRow(template), then filled in.
    virtual ListRowView* GetRowView(RecyclingList& list, int dataIndex) = 0;
};

enum class ListMovement { Immediate, Linear };
// Which copy of a row a looping list travels to; a list that does not loop has only one.
enum class ListJumpDirection { Closest, Up, Down };

struct ListJump {
    // The point of the view the row lands on: 0 its top, 1 its bottom.
    float listOffset = 0;
    // The point of the row put there, as a fraction of its height from its top (may pass 1).
    float rowOffset = 0;
    // Count one spacing in the row's height for rowOffset, so 1 is the next row's top.
    bool useSpacing = true;
    ListMovement movement = ListMovement::Immediate;
    float seconds = 0;  // real time, for Linear
    std::function<void()> onComplete{};
    ListJumpDirection direction = ListJumpDirection::Closest;
};

class RecyclingList : public Component {
public:
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    bool loop = false;

    IListDataSource* dataSource() const { return dataSource_; }
    void SetDataSource(IListDataSource* source);
    ScrollRect* scrollRect() const;
    // The scroll area's content, which holds the rows.
    RectTransform* container() const;

    // Asks the data source again for everything and shows the rows at `scrollPositionFactor`
    // (0 the top, 1 the bottom; for a looping list, of one round).
    void ReloadData(float scrollPositionFactor = 0);
    // A row of `rowTemplate` ready to fill: a recycled one, or a new copy in the container.
    ListRowView* GetRecycledRow(const ObjectTemplate& rowTemplate);
    template <class T>
    T* GetRecycledRow(const ObjectTemplate& rowTemplate) {
        ListRowView* row = GetRecycledRow(rowTemplate);
        return row ? row->As<T>() : nullptr;
    }
    // Scrolls so that the row's point at `jump.rowOffset` lies on the view's point at
    // `jump.listOffset`, stopped at the ends of a list that does not loop.
    void JumpToDataIndex(int dataIndex, ListJump jump = {});
    bool isJumping() const { return jump_.has_value(); }

    int rowCount() const { return count_; }
    // Distance of the view's top below the content's top, in canvas units.
    float scrollPosition() const;
    void SetScrollPosition(float position);
    float contentHeight() const;
    float viewHeight() const;
    // The rows in view, top to bottom.
    std::vector<ListRowView*> activeRows() const;
    // RefreshRowView on every row in view.
    void RefreshActiveRows();

    void Update() override;
    void LateUpdate() override;

private:
    struct Active {
        int slot;  // row position in the content (data index plus a round of a looping list)
        Ref<ListRowView> view;
    };
    struct Travel {
        float from, to, seconds, elapsed;
        std::function<void()> onComplete;
    };

    float Top(int slot) const;
    float Height(int slot) const;
    int slotCount() const { return count_ * rounds_; }
    float maxScroll() const;
    float JumpTarget(int dataIndex, const ListJump& jump) const;
    void Refresh();
    void KeepInMiddleRound();
    void Place(ListRowView& view, int slot);
    void Recycle(ListRowView& view);
    void RecycleAll();

    IListDataSource* dataSource_ = nullptr;
    int count_ = 0;
    int rounds_ = 1;           // copies of the rows laid out (several when looping)
    float roundLength_ = 0;    // a looping list's rows with their spacing
    std::vector<float> tops_;  // from the content's top, for the first round
    std::vector<float> heights_;
    std::vector<Active> active_;  // sorted by slot
    std::vector<Ref<ListRowView>> pool_;
    std::optional<Travel> jump_;
};

}  // namespace platform::ui
