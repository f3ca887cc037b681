#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/tween/tween_node.h"
#include "platform/tween/tween_sequence.h"

namespace platform {

using tween_detail::Node;
using tween_detail::ValueNode;

// ---- targets -------------------------------------------------------------------------------

TweenTarget::TweenTarget(const Transform& transform)
    : identity_(&transform),
      object_(&transform.gameObject()),
      alive_(transform.gameObject().ref().token()),
      bound_(true) {}
TweenTarget::TweenTarget(const GameObject& object) : TweenTarget(object.ref()) {}
TweenTarget::TweenTarget(const Component& component) : TweenTarget(component.ref()) {}

Scene* TweenTarget::scene() const {
    if (!bound_ || alive_.expired() || !object_) return nullptr;
    return object_->scene();
}

bool TweenTarget::operator==(const TweenTarget& other) const {
    if (bound_ != other.bound_ || identity_ != other.identity_) return false;
    // The same address may hold a new object once the old one is gone.
    return !alive_.owner_before(other.alive_) && !other.alive_.owner_before(alive_);
}

// ---- the manager's state -------------------------------------------------------------------

namespace {

constexpr Ease kStartingDefaultEase = Ease::OutQuad;

struct State {
    std::vector<std::unique_ptr<Node>> nodes;     // creation order; tweens inside sequences too
    std::vector<std::unique_ptr<Node>> incoming;  // made during the walk; join after it
    std::unordered_map<std::uint64_t, Node*> byId;
    std::uint64_t nextId = 1;  // never reused, so a stale handle never finds a new tween
    bool walking = false;
    Ease defaultEase = kStartingDefaultEase;
};

State& TheState() {
    static State state;
    return state;
}

void LogFailure(const Node& node, const char* what) {
    LogError("Tween {} stopped: {}", node.id, what);
}

void Finish(Node& node) {
    node.MarkFinished();
}

// Runs `step` on the node, ending the node (only it) if user code inside throws.
template <class Step>
void Guarded(Node& node, Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        LogFailure(node, e.what());
        Finish(node);
    } catch (...) {
        LogFailure(node, "unknown error");
        Finish(node);
    }
}

void CompleteNow(Node& node) {
    if (!node.TargetsAlive()) {
        Finish(node);
        return;
    }
    node.completing = true;
    node.busy = true;
    Guarded(node, [&] {
        if (node.RunToEnd() && !node.finished) node.ReachEnd();
    });
    node.busy = false;
    node.completing = false;
    Finish(node);
}

void Complete(Node& node) {
    if (!node.IsActive()) return;
    // A node in the middle of its step completes right after it, so the step is never re-entered.
    if (node.busy) {
        node.completeRequested = true;
        return;
    }
    CompleteNow(node);
}

void Kill(Node& node, bool complete) {
    if (complete)
        Complete(node);
    else
        Finish(node);
}

void Step(Node& node, float seconds) {
    if (node.parent || !node.IsActive() || node.paused) return;
    if (!node.TargetsAlive()) {
        Finish(node);
        return;
    }
    if (node.started && seconds <= 0) return;
    node.elapsed += seconds;
    double time = node.elapsed - node.delay;
    if (time < 0) return;
    const bool ends = time >= node.Span();
    if (ends) time = node.Span();
    bool reached = false;
    node.busy = true;
    Guarded(node, [&] {
        if (node.GoTo(time) && ends) {
            reached = true;
            node.ReachEnd();
        }
    });
    node.busy = false;
    if (node.finished) return;
    if (node.completeRequested && !reached) {
        node.completeRequested = false;
        CompleteNow(node);
    } else if (ends) {
        Finish(node);
    }
}

void Sweep() {
    auto& s = TheState();
    std::erase_if(s.nodes, [&](const std::unique_ptr<Node>& n) {
        if (!n->finished) return false;
        s.byId.erase(n->id);
        return true;
    });
    for (auto& n : s.incoming) s.nodes.push_back(std::move(n));
    s.incoming.clear();
}

// Root nodes still active, in creation order (a snapshot: completing may start new tweens).
std::vector<std::uint64_t> ActiveRoots() {
    std::vector<std::uint64_t> ids;
    for (const auto* list : {&TheState().nodes, &TheState().incoming})
        for (const auto& n : *list)
            if (!n->parent && n->IsActive()) ids.push_back(n->id);
    return ids;
}

Node* ActiveRoot(std::uint64_t id, const char* operation) {
    Node* n = tween_detail::Find(id);
    if (!n || !n->Root().IsActive()) return nullptr;
    if (n->parent) {
        LogWarning("Tween {}: {} ignored, a tween inside a sequence is run by its sequence", id, operation);
        return nullptr;
    }
    return n;
}

// A node whose timing may still change: active, not started, and not placed in a sequence.
Node* Unstarted(std::uint64_t id, const char* operation) {
    Node* n = tween_detail::Find(id);
    if (!n || !n->Root().IsActive()) return nullptr;
    if (n->started || n->parent) {
        LogWarning("Tween {}: {} ignored once it has started or joined a sequence", id, operation);
        return nullptr;
    }
    return n;
}

Node* Alive(std::uint64_t id) {
    Node* n = tween_detail::Find(id);
    return n && n->Root().IsActive() ? n : nullptr;
}

}  // namespace

// ---- nodes ---------------------------------------------------------------------------------

namespace tween_detail {

Node* Find(std::uint64_t id) {
    const auto& byId = TheState().byId;
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

std::uint64_t NewId() {
    return TheState().nextId++;
}

void Adopt(std::unique_ptr<Node> node) {
    auto& s = TheState();
    s.byId[node->id] = node.get();
    (s.walking ? s.incoming : s.nodes).push_back(std::move(node));
}

double Node::Span() const {
    const double cycle = CycleDuration();
    if (cycle <= 0) return 0;  // zero-length loops all happen at once, even endless ones
    return loops < 0 ? std::numeric_limits<double>::infinity() : cycle * loops;
}

bool Node::Call(const std::function<void()>& callback) {
    if (callback) callback();
    return !Interrupted();
}

bool Node::ReachEnd() {
    if (endReached) return true;
    endReached = true;
    return Call(onComplete);
}

void ValueNode::Start() {
    started = true;
    value->Capture(relative);
}

void ValueNode::ApplyAt(long long cycle, double inCycle) {
    double progress = duration > 0 ? std::clamp(inCycle / duration, 0.0, 1.0) : 1.0;
    if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1 - progress;
    value->Apply(Easing::Evaluate(ease, static_cast<float>(progress)));
}

bool ValueNode::GoTo(double time) {
    if (!started) Start();
    if (time == time_) return true;
    time_ = time;
    const double span = Span();
    long long cycle = 0;
    double inCycle = duration;
    if (duration > 0) {
        if (time >= span) {
            cycle = loops - 1;
        } else {
            cycle = static_cast<long long>(std::floor(time / duration));
            if (loops >= 0) cycle = std::min<long long>(cycle, loops - 1);
            inCycle = time - static_cast<double>(cycle) * duration;
        }
    }
    ApplyAt(cycle, inCycle);
    if (!Call(onUpdate)) return false;
    if (!parent) return true;  // the manager ends a tween on its own
    if (time >= span) return ReachEnd();
    endReached = false;
    return true;
}

bool ValueNode::RunToEnd() {
    if (loops >= 0) return GoTo(Span());
    if (!started) Start();
    const long long cycle =
        time_ > 0 && duration > 0 ? static_cast<long long>(std::floor(time_ / duration)) : 0;
    ApplyAt(cycle, duration);
    return Call(onUpdate);
}

void ValueNode::Rewind() {
    if (!started) return;
    time_ = 0;
    endReached = false;
    ApplyAt(0, 0);
}

}  // namespace tween_detail

// ---- handles -------------------------------------------------------------------------------

bool TweenHandle::IsActive() const {
    LE_ASSERT_MAIN_THREAD();
    return Alive(id_) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    LE_ASSERT_MAIN_THREAD();
    const Node* n = Alive(id_);
    return n && !n->Root().paused;
}

void TweenHandle::Kill(bool complete) {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = ActiveRoot(id_, "Kill")) platform::Kill(*n, complete);
}

void TweenHandle::Complete() {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = ActiveRoot(id_, "Complete")) platform::Complete(*n);
}

void TweenHandle::Pause() {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = ActiveRoot(id_, "Pause")) n->paused = true;
}

void TweenHandle::Play() {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = ActiveRoot(id_, "Play")) n->paused = false;
}

template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = Unstarted(id_, "SetDelay")) n->delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType type) {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = Unstarted(id_, "SetLoops")) {
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenOptions<Self>::SetUpdate(bool unscaled) {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = Alive(id_)) n->unscaled = unscaled;
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnComplete(std::function<void()> callback) {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = Alive(id_)) n->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenOptions<Self>::OnUpdate(std::function<void()> callback) {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = Alive(id_)) n->onUpdate = std::move(callback);
    return self();
}

template class TweenOptions<Tween>;
template class TweenOptions<Sequence>;

Tween& Tween::SetEase(Ease ease) {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = Alive(id_)) static_cast<ValueNode*>(n)->ease = ease;
    return *this;
}

Tween& Tween::SetRelative() {
    LE_ASSERT_MAIN_THREAD();
    if (Node* n = Unstarted(id_, "SetRelative")) static_cast<ValueNode*>(n)->relative = true;
    return *this;
}

// ---- the manager ---------------------------------------------------------------------------

Tween TweenManager::Create(TweenTarget target, std::unique_ptr<TweenValue> value, float duration) {
    LE_ASSERT_MAIN_THREAD();
    const std::uint64_t id = tween_detail::NewId();
    tween_detail::Adopt(std::make_unique<ValueNode>(id, std::move(target), std::move(value),
                                                    std::max(0.0f, duration), TheState().defaultEase));
    return Tween(id);
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    LE_ASSERT_MAIN_THREAD();
    int count = 0;
    for (std::uint64_t id : ActiveRoots()) {
        Node* n = tween_detail::Find(id);
        if (n && n->IsActive() && n->Animates(target)) {
            platform::Kill(*n, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillInScene(const Scene& scene, bool complete) {
    LE_ASSERT_MAIN_THREAD();
    int count = 0;
    for (std::uint64_t id : ActiveRoots()) {
        Node* n = tween_detail::Find(id);
        if (n && n->IsActive() && n->AnimatesIn(scene)) {
            platform::Kill(*n, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    LE_ASSERT_MAIN_THREAD();
    int count = 0;
    for (std::uint64_t id : ActiveRoots()) {
        Node* n = tween_detail::Find(id);
        if (n && n->IsActive()) {
            platform::Kill(*n, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::ActiveCount() {
    LE_ASSERT_MAIN_THREAD();
    return static_cast<int>(ActiveRoots().size());
}

Ease TweenManager::defaultEase() {
    LE_ASSERT_MAIN_THREAD();
    return TheState().defaultEase;
}

void TweenManager::SetDefaultEase(Ease ease) {
    LE_ASSERT_MAIN_THREAD();
    TheState().defaultEase = ease;
}

void TweenManager::Advance(float scaledSeconds, float unscaledSeconds) {
    LE_ASSERT_MAIN_THREAD();
    auto& s = TheState();
    s.walking = true;
    // Entries never move during the walk: new nodes wait in `incoming`, ended ones stay until the sweep.
    for (std::size_t i = 0, count = s.nodes.size(); i < count; ++i) {
        Node& n = *s.nodes[i];
        Step(n, n.unscaled ? unscaledSeconds : scaledSeconds);
    }
    s.walking = false;
    Sweep();
}

void TweenManager::Reset() {
    LE_ASSERT_MAIN_THREAD();
    auto& s = TheState();
    s.nodes.clear();
    s.incoming.clear();
    s.byId.clear();
    s.walking = false;
    s.defaultEase = kStartingDefaultEase;
}

namespace Tweens {

namespace {
class ProgressValue final : public TweenValue {
public:
    explicit ProgressValue(std::function<void(float)> progress) : progress_(std::move(progress)) {}
    void Capture(bool) override {}
    void Apply(float eased) override { progress_(eased); }

private:
    std::function<void(float)> progress_;
};
}  // namespace

Tween Progress(TweenTarget target, std::function<void(float)> progress, float duration) {
    return TweenManager::Create(std::move(target), std::make_unique<ProgressValue>(std::move(progress)),
                                duration);
}

}  // namespace Tweens

const ResetRegistration kReset{ResetStage::ClearState, &TweenManager::Reset};

}  // namespace platform
