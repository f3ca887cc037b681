#pragma once
// Engine internals of tweens: the running state behind a handle. A node is either a value tween
// or a sequence; a value tween inside a sequence is driven by it and ends with it. Only
// tween.cpp and tween_sequence.cpp use this header.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace platform::tween_detail {

class Node {
public:
    Node(std::uint64_t id, TweenTarget target) : id(id), target(std::move(target)) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Seconds of one loop, and of all loops (infinite when endless). Delays not included.
    virtual double CycleDuration() const = 0;
    double Span() const;
    // Moves to `time` seconds after the start (0 to Span()), firing what it passes. False when the
    // step was cut short because the sequence or tween it belongs to ended or must complete.
    virtual bool GoTo(double time) = 0;
    // Moves to the end: of the last loop, or of the loop in progress when endless.
    virtual bool RunToEnd() = 0;
    virtual bool TargetsAlive() const { return target.isAlive(); }
    virtual bool Animates(const TweenTarget& other) const { return target.isBound() && target == other; }
    virtual bool AnimatesIn(const Scene& scene) const { return target.scene() == &scene; }
    // Marks this node and what it drives as ended.
    virtual void MarkFinished() { finished = true; }

    Node& Root() { return parent ? *parent : *this; }
    const Node& Root() const { return parent ? *parent : *this; }
    // The step in progress must stop: the root ended or asked to complete.
    bool Interrupted() { return Root().finished || Root().completeRequested; }
    // Runs a callback of this node; false when it interrupted the step.
    bool Call(const std::function<void()>& callback);
    // Fires OnComplete the first time the end is reached (again after leaving the end).
    bool ReachEnd();
    bool IsActive() const { return !finished && !completeRequested && !completing; }

    const std::uint64_t id;
    TweenTarget target;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onComplete, onUpdate;
    Node* parent = nullptr;  // the sequence driving this node

    double elapsed = 0;  // seconds advanced as a root, delay included
    bool started = false;
    bool endReached = false;
    bool finished = false;           // ended: completed, killed or its target gone
    bool completeRequested = false;  // Complete() asked while it was stepping
    bool completing = false;         // its completion is running
    bool busy = false;               // being stepped or completed right now
};

class ValueNode final : public Node {
public:
    ValueNode(std::uint64_t id, TweenTarget target, std::unique_ptr<TweenValue> value, float duration,
              Ease ease)
        : Node(id, std::move(target)), value(std::move(value)), duration(duration), ease(ease) {}

    double CycleDuration() const override { return duration; }
    bool GoTo(double time) override;
    bool RunToEnd() override;
    // Back to the start values without any callback (a restarting sequence).
    void Rewind();

    std::unique_ptr<TweenValue> value;
    float duration;
    Ease ease;
    bool relative = false;

private:
    void Start();
    void ApplyAt(long long cycle, double inCycle);
    double time_ = -1;  // last time moved to; -1 before the start
};

class SequenceNode final : public Node {
public:
    using Node::Node;

    struct Element {
        double at = 0;                   // start time inside one loop
        ValueNode* tween = nullptr;      // a tween, or else
        std::function<void()> callback;  // a callback
    };

    double CycleDuration() const override { return duration; }
    bool GoTo(double time) override;
    bool RunToEnd() override;
    bool TargetsAlive() const override;
    bool Animates(const TweenTarget& other) const override;
    bool AnimatesIn(const Scene& scene) const override;
    void MarkFinished() override;

    std::vector<Element> elements;  // in the order added; sorted by time when it starts
    double duration = 0;
    double lastInsert = 0;  // where the last tween was put, for Join

private:
    void Start();
    bool Backward() const { return loopType == LoopType::Yoyo && cycle_ % 2 == 1; }
    double CycleEnd() const { return Backward() ? 0 : duration; }
    bool MoveTo(double playhead);
    bool BeginCycle();
    long long cycle_ = 0;
    double playhead_ = 0;
    std::vector<char> fired_;  // callbacks fired in the loop in progress
};

// Finds the node of a handle id (also ended ones not yet swept away).
Node* Find(std::uint64_t id);
std::uint64_t NewId();
// Hands a new node to the manager; it takes its first step at the next tween step.
void Adopt(std::unique_ptr<Node> node);

}  // namespace platform::tween_detail
