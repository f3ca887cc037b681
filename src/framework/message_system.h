#pragma once
// The game's publish/subscribe bus. A publisher triggers an event (MessageKey) with its arguments;
// every listener subscribed to that event runs at once, in subscription order, before TriggerEvent
// returns. An event nobody listens to is lost. The event's types decide what builds: a listener
// takes exactly the event's argument types, and a trigger passes each argument as the event's type,
// converting implicitly but never narrowing (a double does not reach a float event, nor an int a
// bool or an enumeration; a string literal does reach a std::string one, and a lambda a Callback).
//
// Listeners are kept by name within their signature: two events of one name and signature are one
// event, and the same name with a different number of arguments names a separate event. The same
// name and number of arguments with other types would be two events whose triggers and listeners
// never meet: a wiring mistake that debug builds stop at and release builds log.
//
// Dispatch walks the list as it stood when the trigger began: listeners added or removed by a
// listener take part from the next trigger on. A listener that throws ends the dispatch (the
// later listeners are not called) and the exception reaches the code that triggered the event.
// A trigger without listeners and an unsubscription of an absent listener are silent no-ops; a
// trigger allocates nothing of its own. Main thread only; no lock.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/message_event.h"
#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "platform/core/assert.h"

namespace game::framework {

namespace bus_detail {
// An argument passes as a parameter of type P when it converts implicitly and without narrowing.
template <class A, class P>
concept PassesAs = std::is_convertible_v<A, P> && requires(A&& argument) {
    P{std::forward<A>(argument)};
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
}  // namespace bus_detail

class MessageSystem {
public:
    MessageSystem() = delete;

    template <class... Args>
    static void StartListening(const Event<Args...>& event,
                               const std::type_identity_t<MessageListener<Args...>>& listener) {
        LE_ASSERT_MAIN_THREAD();
        Table<Args...>& table = TableOf<Args...>();
        const auto found = table.find(event.name());
        List<Args...> list = found == table.end() ? List<Args...>{} : *found->second;
        list.push_back(listener);
        auto replacement = std::make_shared<const List<Args...>>(std::move(list));
        if (found != table.end()) {
            found->second = std::move(replacement);
            return;
        }
        NoteNewEntry(sizeof...(Args), event.name(), &table, &ClearTable<Args...>);
        table.emplace(std::string(event.name()), std::move(replacement));
    }

    // Removes the last listener equal to `listener`; an event never subscribed stays absent.
    template <class... Args>
    static void StopListening(const Event<Args...>& event,
                              const std::type_identity_t<MessageListener<Args...>>& listener) {
        LE_ASSERT_MAIN_THREAD();
        Table<Args...>& table = TableOf<Args...>();
        const auto found = table.find(event.name());
        if (found == table.end()) {
            CheckSignature(sizeof...(Args), event.name(), &table);
            return;
        }
        const List<Args...>& current = *found->second;
        const auto last = std::find(current.rbegin(), current.rend(), listener);
        if (last == current.rend()) return;
        List<Args...> list(current.begin(), std::next(last).base());
        list.insert(list.end(), last.base(), current.end());
        found->second = std::make_shared<const List<Args...>>(std::move(list));
    }

    template <class... Args, class... Given>
    requires(sizeof...(Given) == sizeof...(Args) && (bus_detail::PassesAs<Given, Args> && ...))
    static void TriggerEvent(const Event<Args...>& event, Given&&... arguments) {
        Deliver(event, std::forward<Given>(arguments)...);
    }

    // The number of listeners of the event, or none when it has never been subscribed.
    template <class... Args>
    static std::optional<std::size_t> ListenerCount(const Event<Args...>& event) {
        LE_ASSERT_MAIN_THREAD();
        const Table<Args...>& table = TableOf<Args...>();
        const auto found = table.find(event.name());
        if (found == table.end()) return std::nullopt;
        return found->second->size();
    }

    // Tests only: empties every table. The game never clears them.
    static void Reset();

private:
    template <class... Args>
    using List = std::vector<MessageListener<Args...>>;
    // Replaced whole on every change, never edited, so that a running dispatch keeps its list.
    template <class... Args>
    using ListPtr = std::shared_ptr<const List<Args...>>;
    template <class... Args>
    using Table = std::unordered_map<std::string, ListPtr<Args...>, bus_detail::NameHash, std::equal_to<>>;

    template <class... Args>
    static void Deliver(const Event<Args...>& event, const std::type_identity_t<Args>&... arguments) {
        LE_ASSERT_MAIN_THREAD();
        const Table<Args...>& table = TableOf<Args...>();
        const auto found = table.find(event.name());
        if (found == table.end()) {
            CheckSignature(sizeof...(Args), event.name(), &table);
            return;
        }
        // Lists are never changed in place, so holding this one is the snapshot of the dispatch.
        const ListPtr<Args...> snapshot = found->second;
        for (const auto& listener : *snapshot) listener.Invoke(arguments...);
    }

    // The lists of one signature by name. Made on first use, so that a trigger from another file's
    // static initialisation finds it.
    template <class... Args>
    static Table<Args...>& TableOf() {
        static Table<Args...> table;
        return table;
    }
    template <class... Args>
    static void ClearTable() {
        TableOf<Args...>().clear();
    }

    // A name's first entry in a signature's table: Reset learns to clear that table, and the name
    // is checked against the other signatures of its arity.
    static void NoteNewEntry(std::size_t arity, std::string_view name, const void* table, void (*clear)());
    // Reports a name that another table of the same arity held first.
    static void CheckSignature(std::size_t arity, std::string_view name, const void* table);
};

}  // namespace game::framework
