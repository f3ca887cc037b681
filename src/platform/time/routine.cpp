#include "platform/time/routine.h"

#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/log.h"
#include "platform/time/time.h"

namespace platform {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
    parent.promise().wait = {RoutineWait::Kind::Child, 0, 0, {}};
    parent.promise().child = handle_;
    handle_.promise().parent = parent;
}

RoutineWait WaitForSeconds::Make() const {
    return {RoutineWait::Kind::ScaledTime, Time::time() + seconds, Time::frameCount(), {}};
}
RoutineWait WaitForSecondsRealtime::Make() const {
    return {RoutineWait::Kind::RealTime, Time::unscaledTime() + seconds, Time::frameCount(), {}};
}
RoutineWait NextFrame::Make() const { return {RoutineWait::Kind::NextFrame, 0, Time::frameCount(), {}}; }
RoutineWait EndOfFrame::Make() const { return {RoutineWait::Kind::EndOfFrame, 0, 0, {}}; }
RoutineWait WaitUntil::Make() const { return {RoutineWait::Kind::Condition, 0, 0, condition}; }

namespace {

struct Entry {
    std::uint64_t id;
    const Component* owner;
    Routine::Handle root;
    bool running = false;
    bool stopped = false;
};

struct Scheduler {
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
};

Scheduler& TheScheduler() {
    static Scheduler scheduler;
    return scheduler;
}

Routine::Handle Innermost(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool IsDue(const RoutineWait& wait, bool endOfFrame) {
    using Kind = RoutineWait::Kind;
    if (endOfFrame) return wait.kind == Kind::EndOfFrame;
    switch (wait.kind) {
        case Kind::None: return true;
        // A timed wait lasts at least until the next frame: one of no time (or of a scaled time
        // that stands still) would otherwise resume in the frame that asked for it.
        case Kind::ScaledTime:
            return Time::frameCount() > wait.frame && Time::time() >= wait.until;
        case Kind::RealTime:
            return Time::frameCount() > wait.frame && Time::unscaledTime() >= wait.until;
        case Kind::NextFrame: return Time::frameCount() > wait.frame;
        case Kind::Condition: return !wait.condition || wait.condition();
        case Kind::EndOfFrame:
        case Kind::Child: return false;
    }
    return false;
}

void Destroy(Entry& entry) {
    entry.stopped = true;
    if (!entry.running && entry.root) entry.root.destroy();
    if (!entry.running) entry.root = nullptr;
}

// Resumes the innermost routine of the entry, then keeps going through children that were just
// started and parents whose child just ended, until something waits or the whole routine ends.
void Drive(Entry& entry) {
    entry.running = true;
    while (!entry.stopped) {
        Routine::Handle h = Innermost(entry.root);
        h.promise().wait = {};
        h.resume();
        if (auto error = h.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                LogError("Routine of {} failed: {}", entry.owner->DebugName(), e.what());
            } catch (...) {
                LogError("Routine of {} failed with an unknown error", entry.owner->DebugName());
            }
            entry.stopped = true;
            break;
        }
        Routine::Handle now = Innermost(entry.root);
        if (now.done()) {
            if (now == entry.root) {
                entry.stopped = true;
                break;
            }
            now.promise().parent.promise().child = nullptr;  // the parent resumes and frees the child
            continue;
        }
        if (now != h && now.promise().wait.kind == RoutineWait::Kind::None) continue;  // a new child starts at once
        break;
    }
    entry.running = false;
    if (entry.stopped) Destroy(entry);
}

void Compact(Scheduler& s) {
    std::erase_if(s.entries, [](const auto& e) { return e->stopped && !e->running; });
}

}  // namespace

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    auto& s = TheScheduler();
    auto handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<Entry>(Entry{s.nextId++, &owner, handle});
    Entry* raw = entry.get();
    s.entries.push_back(std::move(entry));
    Drive(*raw);
    return RoutineHandle{raw->id};
}

void Routines::Stop(RoutineHandle handle) {
    for (auto& e : TheScheduler().entries)
        if (e->id == handle.id && !e->stopped) Destroy(*e);
}

void Routines::StopAllOf(const Component& owner) {
    for (auto& e : TheScheduler().entries)
        if (e->owner == &owner && !e->stopped) Destroy(*e);
}

void Routines::ResumeDue(bool endOfFrame) {
    auto& s = TheScheduler();
    // Routines started while resuming wait for the next pass; entries never move (unique_ptr).
    const std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = s.entries[i].get();
        if (e->stopped || e->running) continue;
        if (IsDue(Innermost(e->root).promise().wait, endOfFrame)) Drive(*e);
    }
    Compact(s);
}

std::size_t Routines::RunningCount() {
    const auto& entries = TheScheduler().entries;
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->stopped; }));
}

void Routines::Reset() {
    auto& s = TheScheduler();
    for (auto& e : s.entries) Destroy(*e);
    s.entries.clear();
}

}  // namespace platform
