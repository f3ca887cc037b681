#include "platform/tween/tween_sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/assert.h"
#include "platform/core/log.h"
#include "platform/tween/tween_node.h"

namespace platform {

using tween_detail::Node;
using tween_detail::SequenceNode;
using tween_detail::ValueNode;

// ---- the running sequence ------------------------------------------------------------------

namespace tween_detail {

void SequenceNode::Start() {
    started = true;
    std::stable_sort(elements.begin(), elements.end(),
                     [](const Element& a, const Element& b) { return a.at < b.at; });
    fired_.assign(elements.size(), 0);
    cycle_ = 0;
    playhead_ = 0;
}

bool SequenceNode::GoTo(double time) {
    if (!started) Start();
    long long cycle = 0;
    double inCycle = 0;
    if (duration > 0) {
        if (time >= Span()) {
            cycle = loops - 1;
            inCycle = duration;
        } else {
            cycle = static_cast<long long>(std::floor(time / duration));
            if (loops >= 0) cycle = std::min<long long>(cycle, loops - 1);
            inCycle = std::clamp(time - static_cast<double>(cycle) * duration, 0.0, duration);
        }
    }
    while (cycle_ < cycle) {
        if (!MoveTo(CycleEnd())) return false;
        ++cycle_;
        if (!BeginCycle()) return false;
    }
    if (!MoveTo(Backward() ? duration - inCycle : inCycle)) return false;
    return Call(onUpdate);
}

bool SequenceNode::RunToEnd() {
    if (loops >= 0) return GoTo(Span());
    if (!started) Start();
    return MoveTo(CycleEnd()) && Call(onUpdate);
}

bool SequenceNode::MoveTo(double playhead) {
    const std::size_t count = elements.size();
    if (!Backward()) {
        for (std::size_t i = 0; i < count && elements[i].at <= playhead; ++i) {
            Element& e = elements[i];
            if (e.tween) {
                if (!e.tween->GoTo(std::min(playhead - e.at, e.tween->Span()))) return false;
            } else if (!fired_[i]) {
                fired_[i] = 1;
                if (!Call(e.callback)) return false;
            }
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            Element& e = elements[i];
            if (e.tween) {
                if (playhead <= e.at + e.tween->Span() && !e.tween->GoTo(std::max(playhead - e.at, 0.0)))
                    return false;
            } else if (!fired_[i] && e.at >= playhead) {
                fired_[i] = 1;
                if (!Call(e.callback)) return false;
            }
        }
    }
    playhead_ = playhead;
    return true;
}

bool SequenceNode::BeginCycle() {
    std::fill(fired_.begin(), fired_.end(), 0);
    if (loopType != LoopType::Restart) return true;
    // Latest first, so that tweens of the same value end up at the first one's start.
    for (std::size_t i = elements.size(); i-- > 0;)
        if (elements[i].tween) elements[i].tween->Rewind();
    playhead_ = 0;
    return !Interrupted();
}

bool SequenceNode::TargetsAlive() const {
    if (!target.isAlive()) return false;
    return std::all_of(elements.begin(), elements.end(),
                       [](const Element& e) { return !e.tween || e.tween->TargetsAlive(); });
}

bool SequenceNode::Animates(const TweenTarget& other) const {
    if (Node::Animates(other)) return true;
    return std::any_of(elements.begin(), elements.end(),
                       [&](const Element& e) { return e.tween && e.tween->Animates(other); });
}

bool SequenceNode::AnimatesIn(const Scene& scene) const {
    if (Node::AnimatesIn(scene)) return true;
    return std::any_of(elements.begin(), elements.end(),
                       [&](const Element& e) { return e.tween && e.tween->AnimatesIn(scene); });
}

void SequenceNode::MarkFinished() {
    finished = true;
    for (Element& e : elements)
        if (e.tween) e.tween->finished = true;
}

}  // namespace tween_detail

// ---- building ------------------------------------------------------------------------------

namespace {

// The sequence behind a handle while it can still be built, or none (with a warning once started).
SequenceNode* Buildable(std::uint64_t id, const char* operation) {
    Node* n = tween_detail::Find(id);
    if (!n || !n->IsActive()) return nullptr;
    if (n->started) {
        LogWarning("Sequence {}: {} ignored once it has started", id, operation);
        return nullptr;
    }
    return static_cast<SequenceNode*>(n);
}

void Place(SequenceNode& sequence, const Tween& tween, double at) {
    Node* found = tween_detail::Find(tween.id());
    LE_ASSERT(!found || !found->IsActive() || !(found->started || found->parent),
              "only a tween that has not started and is in no sequence can join a sequence");
    if (!found || !found->IsActive() || found->started || found->parent) {
        LogWarning("Sequence {}: only a tween that has not started and is in no sequence can join it",
                   sequence.id);
        return;
    }
    auto* node = static_cast<ValueNode*>(found);
    node->parent = &sequence;
    if (node->loops < 0) {
        LogWarning("Sequence {}: tween {} loops once, a tween inside a sequence cannot loop endlessly",
                   sequence.id, node->id);
        node->loops = 1;
    }
    // The tween's own delay moves it later inside the sequence.
    const double start = at + node->delay;
    node->delay = 0;
    sequence.elements.push_back({start, node, {}});
    sequence.lastInsert = at;
    sequence.duration = std::max(sequence.duration, start + node->Span());
}

}  // namespace

Sequence Sequence::Create() {
    LE_ASSERT_MAIN_THREAD();
    const std::uint64_t id = tween_detail::NewId();
    tween_detail::Adopt(std::make_unique<SequenceNode>(id, TweenTarget{}));
    return Sequence(id);
}

Sequence& Sequence::Append(const Tween& tween) {
    LE_ASSERT_MAIN_THREAD();
    if (SequenceNode* s = Buildable(id_, "Append")) Place(*s, tween, s->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    LE_ASSERT_MAIN_THREAD();
    if (SequenceNode* s = Buildable(id_, "Join")) Place(*s, tween, s->lastInsert);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    LE_ASSERT_MAIN_THREAD();
    if (SequenceNode* s = Buildable(id_, "Insert")) Place(*s, tween, std::max(0.0f, atSeconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    LE_ASSERT_MAIN_THREAD();
    if (SequenceNode* s = Buildable(id_, "AppendInterval")) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    LE_ASSERT_MAIN_THREAD();
    if (SequenceNode* s = Buildable(id_, "PrependInterval")) {
        const double shift = std::max(0.0f, seconds);
        for (auto& e : s->elements) e.at += shift;
        s->duration += shift;
        s->lastInsert += shift;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    LE_ASSERT_MAIN_THREAD();
    if (SequenceNode* s = Buildable(id_, "AppendCallback"))
        s->elements.push_back({s->duration, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    LE_ASSERT_MAIN_THREAD();
    if (SequenceNode* s = Buildable(id_, "InsertCallback")) {
        const double at = std::max(0.0f, atSeconds);
        s->elements.push_back({at, nullptr, std::move(callback)});
        s->duration = std::max(s->duration, at);
    }
    return *this;
}

Sequence& Sequence::SetTarget(TweenTarget target) {
    LE_ASSERT_MAIN_THREAD();
    Node* n = tween_detail::Find(id_);
    if (n && n->IsActive()) n->target = std::move(target);
    return *this;
}

float Sequence::Duration() const {
    LE_ASSERT_MAIN_THREAD();
    const Node* n = tween_detail::Find(id_);
    return n && n->IsActive() ? static_cast<float>(static_cast<const SequenceNode*>(n)->duration) : 0.0f;
}

}  // namespace platform
