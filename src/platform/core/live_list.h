#pragma once
// LiveList: the live components of one kind, oldest first, which the world keeps as they come alive
// and go to sleep, so that a step needing them (the drawing step its renderers, the pointer its
// canvases) neither walks the world nor asks each component what it is. A kind's base class puts
// each instance on the kind's list from its constructor (Component::KeepOnLiveList); a list may name
// a wider kind's list, which its members are on too (a canvas is a renderer). Only the world changes
// a list: do not change the world while walking one. Main thread only.
#include <vector>

namespace platform {

class Component;

class LiveListBase {
public:
    LiveListBase(const LiveListBase&) = delete;
    LiveListBase& operator=(const LiveListBase&) = delete;

protected:
    explicit LiveListBase(LiveListBase* wider);
    ~LiveListBase();

private:
    friend class World;
    virtual void Add(Component& component) = 0;
    virtual void Remove(Component& component) = 0;
    virtual void Clear() = 0;
    // Empties every list (the world's reset).
    static void ClearAll();

    LiveListBase* wider_;
};

// T derives from Component, and only T's own instances join the list.
template <class T>
class LiveList final : public LiveListBase {
public:
    explicit LiveList(LiveListBase* wider = nullptr) : LiveListBase(wider) {}

    const std::vector<T*>& members() const { return members_; }

private:
    void Add(Component& component) override { members_.push_back(static_cast<T*>(&component)); }
    void Remove(Component& component) override { std::erase(members_, static_cast<T*>(&component)); }
    void Clear() override { members_.clear(); }

    std::vector<T*> members_;
};

}  // namespace platform
