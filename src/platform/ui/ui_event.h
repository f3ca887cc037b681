#pragma once
// UIEvent: a list of listeners that a widget calls back (a button's click, an input field's
// end of edit). Listeners run in the order they were added, on the main thread, at once when the
// widget invokes the event. Adding or removing listeners from inside a listener is safe: a
// listener removed during an invocation does not run later in it, one added runs from the next.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {

using ListenerId = std::uint64_t;

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id to remove the listener with.
    ListenerId AddListener(Listener listener) {
        const ListenerId id = ++lastId_;
        entries_.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { entries_.clear(); }
    std::size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            const bool stillThere = std::any_of(entries_.begin(), entries_.end(),
                                                [&](const Entry& e) { return e.id == entry.id; });
            if (stillThere) (*entry.listener)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace platform::ui
