#include "platform/ui/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace platform::ui {
namespace {

// Rounds laid out beyond what the view needs, so that a looping list can always be moved back
// into its middle round without the view reaching either end.
constexpr int kSpareLoopRounds = 3;
// Lets a copy at the current position count as both above and below in JumpTarget despite
// rounding.
constexpr float kEpsilon = 1e-3f;

}  // namespace

void RecyclingList::SetDataSource(IListDataSource* source) {
    // Nothing is measured here: the cached counts and heights stay until ReloadData. With null,
    // the next Refresh recycles the rows.
    dataSource_ = source;
}

ScrollRect* RecyclingList::scrollRect() const {
    return gameObject().GetComponent<ScrollRect>();
}

RectTransform* RecyclingList::container() const {
    const ScrollRect* scroll = scrollRect();
    return scroll ? scroll->content() : nullptr;
}

float RecyclingList::viewHeight() const {
    const ScrollRect* scroll = scrollRect();
    const RectTransform* view = scroll ? scroll->viewport() : nullptr;
    return view ? view->rect().height : 0;
}

float RecyclingList::scrollPosition() const {
    const ScrollRect* scroll = scrollRect();
    return scroll ? scroll->verticalScrollPosition() : 0;
}

void RecyclingList::SetScrollPosition(float position) {
    if (ScrollRect* scroll = scrollRect()) scroll->SetVerticalScrollPosition(position);
    Refresh();
}

float RecyclingList::contentHeight() const {
    if (count_ == 0) return 0;
    if (loop) return roundLength_ * static_cast<float>(rounds_);
    // The last top already includes the top padding and the spacing between rows. Paddings 10 and
    // 20, two rows of 50 and spacing 5 give tops 10 and 65 and a height of 65 + 50 + 20 = 135.
    return tops_.back() + heights_.back() + paddingBottom;
}

float RecyclingList::maxScroll() const {
    return std::max(0.0f, contentHeight() - viewHeight());
}

float RecyclingList::Top(int slot) const {
    // Needs at least one row, because it divides by the count. With three rows and a round length
    // of 300, slot 7 is row 1 of round 2, at 600 + tops_[1].
    return static_cast<float>(slot / count_) * roundLength_ + tops_[static_cast<std::size_t>(slot % count_)];
}

float RecyclingList::Height(int slot) const {
    return heights_[static_cast<std::size_t>(slot % count_)];
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    // Goes first because active slots refer to the old measurements; rows still in view are then
    // requested and filled again.
    RecycleAll();
    count_ = dataSource_ ? std::max(0, dataSource_->GetRowCount(*this)) : 0;
    tops_.assign(static_cast<std::size_t>(count_), 0);
    heights_.assign(static_cast<std::size_t>(count_), 0);
    float y = loop ? 0 : paddingTop;
    for (int i = 0; i < count_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        heights_[at] = std::max(0.0f, dataSource_->GetRowHeight(*this, i));
        tops_[at] = y;
        y += heights_[at] + spacing;
    }
    roundLength_ = loop ? y : 0;
    // The view's top is kept within the second round, so the rounds must cover what follows it. A
    // view of 500 over rounds of 200 gives 3 + 3 = 6 rounds, 1200 in all, while the view reaches
    // below 400 + 500 = 900. A zero round length must not reach the division.
    rounds_ = loop && roundLength_ > 0
                  ? kSpareLoopRounds + static_cast<int>(std::ceil(viewHeight() / roundLength_))
                  : 1;

    if (RectTransform* box = container()) {
        // Both vertical anchors go to the parent's top edge, so sizeDelta.y is the full height;
        // the horizontal layout is passed through unchanged.
        const Vector2 min = box->anchorMin(), max = box->anchorMax();
        box->SetLayout({.anchorMin = {min.x, 1},
                        .anchorMax = {max.x, 1},
                        .pivot = {box->pivot().x, 1},
                        .anchoredPosition = {box->anchoredPosition().x, 0},
                        .sizeDelta = {box->sizeDelta().x, contentHeight()}});
    } else {
        LE_ASSERT(false, "a recycling list needs a ScrollRect with a content on its object");
        LogError("{}: the recycling list needs a ScrollRect with a content on its object", DebugName());
    }
    const float factor = Clamp01(scrollPositionFactor);
    // A looping list starts in its second round: length 200 and factor 0.5 give 300. This call
    // also runs Refresh, so the rows exist when ReloadData returns.
    SetScrollPosition(loop ? roundLength_ * (1 + factor) : factor * maxScroll());
}

ListRowView* RecyclingList::GetRecycledRow(const ObjectTemplate& rowTemplate) {
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        ListRowView* row = it->Get();
        // Templates are told apart by address, so a row is reused only for the very template
        // object it was copied from.
        if (!row || row->template_ != &rowTemplate) continue;
        pool_.erase(it);
        // The row still shows its previous data; the caller has to fill it.
        row->gameObject().SetActive(true);
        return row;
    }
    // Reached when no pooled row fits; references to rows destroyed in the meantime are dropped
    // here.
    std::erase_if(pool_, [](const Ref<ListRowView>& r) { return !r; });
    RectTransform* box = container();
    GameObject* copy = rowTemplate.Instantiate(box ? &box->gameObject() : nullptr);
    ListRowView* row = copy ? copy->GetComponent<ListRowView>() : nullptr;
    if (!row) {
        LE_ASSERT(false, "a row template needs a ListRowView on its root");
        LogError("{}: row template '{}' has no ListRowView on its root", DebugName(), rowTemplate.name());
        if (copy) GameObject::Destroy(copy);
        return nullptr;
    }
    // This mark is what makes Recycle pool the row instead of destroying it.
    row->template_ = &rowTemplate;
    return row;
}

float RecyclingList::JumpTarget(int dataIndex, const ListJump& jump) const {
    const float pitch = heights_[static_cast<std::size_t>(dataIndex)] + (jump.useSpacing ? spacing : 0);
    // Distance from the row's top to the wanted view top. Row 100, spacing 10, view 400 and both
    // offsets 0.5 give 55 - 200 = -145, so the view starts 145 above the row.
    const float within = jump.rowOffset * pitch - jump.listOffset * viewHeight();
    const float from = scrollPosition();
    auto clamp = [&](float s) { return std::clamp(s, 0.0f, maxScroll()); };
    if (!loop) return clamp(Top(dataIndex) + within);

    float closest = 0, best = std::numeric_limits<float>::infinity();
    std::optional<float> below, above;  // nearest candidates further down, and further up
    for (int round = 0; round < rounds_; ++round) {
        // One candidate per round. From 250, with rounds of 200 and a row at 40, the copies at 40,
        // 240 and 440 make Down choose 440, and Up and Closest 240.
        const float s = clamp(Top(round * count_ + dataIndex) + within);
        if (std::abs(s - from) < best) best = std::abs(s - from), closest = s;
        if (s >= from - kEpsilon && (!below || s < *below)) below = s;
        if (s <= from + kEpsilon && (!above || s > *above)) above = s;
    }
    if (jump.direction == ListJumpDirection::Down && below) return *below;
    if (jump.direction == ListJumpDirection::Up && above) return *above;
    // Also the fallback when no copy lies in the requested direction.
    return closest;
}

void RecyclingList::JumpToDataIndex(int dataIndex, ListJump jump) {
    // Drops a running jump together with its callback, even if the list turns out to be empty.
    jump_.reset();
    if (count_ == 0) {
        if (jump.onComplete) jump.onComplete();
        return;
    }
    dataIndex = std::clamp(dataIndex, 0, count_ - 1);
    const float target = JumpTarget(dataIndex, jump);
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    if (jump.movement == ListMovement::Immediate || jump.seconds <= 0) {
        SetScrollPosition(target);
        // Called after SetScrollPosition has refreshed, so the callback finds the target rows in
        // place.
        if (jump.onComplete) jump.onComplete();
        return;
    }
    jump_ = Travel{scrollPosition(), target, jump.seconds, 0, std::move(jump.onComplete)};
}

std::vector<ListRowView*> RecyclingList::activeRows() const {
    std::vector<ListRowView*> rows;
    for (const Active& a : active_)
        if (ListRowView* row = a.view.Get()) rows.push_back(row);
    return rows;
}

void RecyclingList::RefreshActiveRows() {
    // Walks a copy of the row pointers, so the loop itself stays valid if a row's refresh changes
    // active_.
    for (ListRowView* row : activeRows()) row->RefreshRowView();
}

void RecyclingList::Update() {
    if (!jump_) return;
    jump_->elapsed += Time::unscaledDeltaTime();
    const float progress = std::min(1.0f, jump_->elapsed / jump_->seconds);
    // In a looping list this may shift the jump's from and to by whole rounds, so both are read
    // afresh at each step.
    SetScrollPosition(Lerp(jump_->from, jump_->to, progress));
    if (progress < 1) return;
    // The callback is moved out and the jump cleared before the call; otherwise a jump started
    // inside the callback would be wiped.
    auto done = std::move(jump_->onComplete);
    jump_.reset();
    if (done) done();
}

void RecyclingList::LateUpdate() {
    Refresh();
}

void RecyclingList::KeepInMiddleRound() {
    // A zero round length would keep the loops below from ending.
    if (!loop || roundLength_ <= 0) return;
    const float s = scrollPosition();
    float shift = 0;
    while (s + shift < roundLength_) shift += roundLength_;
    while (s + shift >= 2 * roundLength_) shift -= roundLength_;
    if (shift == 0) return;
    if (ScrollRect* scroll = scrollRect()) scroll->SetVerticalScrollPosition(s + shift);
    // Both ends move with the scroll position, so a running jump continues without a visible
    // break. With rounds of 200, a position of 430 becomes 230 and a target of 500 becomes 300.
    if (jump_) jump_->from += shift, jump_->to += shift;
    // The same rows stay in view, one round further along.
    const int slots = static_cast<int>(std::lround(shift / roundLength_)) * count_;
    for (Active& a : active_) {
        a.slot += slots;
        if (ListRowView* row = a.view.Get()) Place(*row, a.slot);
    }
}

void RecyclingList::Refresh() {
    // Rows destroyed elsewhere are forgotten, so their slots count as missing below and are
    // requested again.
    std::erase_if(active_, [](const Active& a) { return !a.view; });
    if (!dataSource_ || count_ == 0 || !container()) {
        RecycleAll();
        return;
    }
    // May change the scroll position and the active slots, so it has to come before either is
    // read.
    KeepInMiddleRound();
    const float top = scrollPosition(), bottom = top + viewHeight();
    // The first slot whose bottom is below the view's top, then every slot starting above its bottom.
    int lo = 0, hi = slotCount();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        // Strict, so a row ending exactly at the view's top is left out. Rows of 50 without
        // spacing, scrolled to 100 in a view of 120, give slots 2 to 4.
        if (Top(mid) + Height(mid) > top)
            hi = mid;
        else
            lo = mid + 1;
    }
    const int first = lo;
    int last = first;
    while (last < slotCount() && Top(last) < bottom) ++last;

    // Rows that left the view are recycled before new ones are requested, so the same views can be
    // reused within this pass.
    std::vector<Active> keep;
    for (Active& a : active_) {
        if (a.slot >= first && a.slot < last)
            keep.push_back(std::move(a));
        else if (ListRowView* row = a.view.Get())
            Recycle(*row);
    }
    active_ = std::move(keep);
    for (int slot = first; slot < last; ++slot) {
        const bool shown =
            std::any_of(active_.begin(), active_.end(), [&](const Active& a) { return a.slot == slot; });
        if (shown) continue;
        // A row from GetRecycledRow still has data index -1 while the source fills it; Place sets
        // the index afterwards. A null answer leaves a gap that is asked for again at the next
        // Refresh.
        ListRowView* row = dataSource_->GetRowView(*this, slot % count_);
        if (!row) continue;
        Place(*row, slot);
        active_.push_back({slot, row->RefAs<ListRowView>()});
    }
    // New rows were appended at the end, even those above the others after scrolling up;
    // activeRows relies on slot order.
    std::sort(active_.begin(), active_.end(),
              [](const Active& a, const Active& b) { return a.slot < b.slot; });
}

void RecyclingList::Place(ListRowView& row, int slot) {
    row.dataIndex_ = slot % count_;
    // Refresh has checked that the container exists before any path leads here.
    RectTransform* box = container();
    if (row.gameObject().parent() != &box->gameObject()) row.gameObject().SetParent(&box->gameObject());
    RectTransform& rt = RectTransform::Of(row.gameObject());
    // Hung from the container's top with y pointing up, a row whose top is 65 gets y -65. Equal
    // vertical anchors make sizeDelta.y its exact height.
    rt.SetLayout({.anchorMin = {rt.anchorMin().x, 1},
                  .anchorMax = {rt.anchorMax().x, 1},
                  .pivot = {rt.pivot().x, 1},
                  .anchoredPosition = {rt.anchoredPosition().x, -Top(slot)},
                  .sizeDelta = {rt.sizeDelta().x, Height(slot)}});
}

void RecyclingList::Recycle(ListRowView& row) {
    row.dataIndex_ = -1;
    if (!row.template_) {  // not made by GetRecycledRow: nothing could reuse it
        GameObject::Destroy(&row.gameObject());
        return;
    }
    row.gameObject().SetActive(false);
    pool_.push_back(row.RefAs<ListRowView>());
}

void RecyclingList::RecycleAll() {
    for (Active& a : active_)
        if (ListRowView* row = a.view.Get()) Recycle(*row);
    active_.clear();
}

}  // namespace platform::ui
