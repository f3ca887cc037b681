#pragma once
// The game's publish/subscribe bus. A publisher triggers an event by name (MessageKey) with zero
// to three arguments; every listener subscribed under that name with exactly those argument
// types runs at once, in subscription order, before TriggerEvent returns. An event nobody listens
// to is lost. There is one table per arity; within a table each name holds listeners of a single
// signature, and subscribing a listener of another signature drops the ones already there.
//
// Dispatch walks the list as it stood when the trigger began: listeners added or removed by a
// listener take part from the next trigger on. A listener that throws ends the dispatch (the
// later listeners are not called) and the exception reaches the code that triggered the event.
// The bus itself reports nothing: a trigger without listeners, a trigger of the wrong arity or
// argument types and an unsubscription of an absent listener are silent no-ops.
//
// Argument types are taken as written, after decay, with two conveniences: a string literal or
// char pointer travels as std::string, and a lambda or other no-argument callable as Callback.
// Otherwise no conversion is made: a double does not reach a float listener (write
// TriggerEvent<float>(...) or pass 1.5f). Main thread only; no lock.
#include <algorithm>
#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/message_key.h"
#include "framework/message_listener.h"
#include "platform/core/assert.h"

namespace game::framework {

namespace bus_detail {
template <class D>
constexpr bool kIsText = std::is_same_v<D, const char*> || std::is_same_v<D, char*>;
template <class D>
constexpr bool kIsCallable = std::conjunction_v<std::is_class<D>, std::is_invocable_r<void, D&>,
                                                std::negation<std::is_same<D, Callback>>>;
}  // namespace bus_detail

// The type an argument of type T travels as.
template <class T, class D = std::decay_t<T>>
using BusArgument = std::conditional_t<bus_detail::kIsText<D>, std::string,
                                       std::conditional_t<bus_detail::kIsCallable<D>, Callback, D>>;

class MessageSystem {
public:
    static constexpr std::size_t kMaxArguments = 3;

    MessageSystem() = delete;

    template <class... Args>
    static void StartListening(std::string_view eventName, const MessageListener<Args...>& listener) {
        Entry& entry = EntryFor<Args...>(eventName);
        const auto* held = std::any_cast<ListPtr<Args...>>(&entry);
        // A list of another signature is dropped, not merged.
        auto list = held ? List<Args...>(**held) : List<Args...>{};
        list.push_back(listener);
        entry = std::make_shared<const List<Args...>>(std::move(list));
    }

    // Removes the last listener equal to `listener`. Under a name whose listeners have another
    // signature the list is emptied; a name never subscribed stays absent.
    template <class... Args>
    static void StopListening(std::string_view eventName, const MessageListener<Args...>& listener) {
        Entry* entry = FindEntry<Args...>(eventName);
        if (!entry) return;
        const auto* held = std::any_cast<ListPtr<Args...>>(entry);
        if (!held) {
            entry->reset();
            return;
        }
        const List<Args...>& current = **held;
        auto last = std::find(current.rbegin(), current.rend(), listener);
        if (last == current.rend()) return;
        List<Args...> list(current.begin(), std::next(last).base());
        list.insert(list.end(), last.base(), current.end());
        *entry = std::make_shared<const List<Args...>>(std::move(list));
    }

    template <class... Args>
    static void TriggerEvent(std::string_view eventName, Args&&... args) {
        LE_ASSERT_MAIN_THREAD();
        Entry* entry = FindEntry<BusArgument<Args>...>(eventName);
        if (!entry) return;
        const auto* held = std::any_cast<ListPtr<BusArgument<Args>...>>(entry);
        if (!held || (*held)->empty()) return;
        // Lists are never changed in place, so holding this one is the snapshot of the dispatch.
        const ListPtr<BusArgument<Args>...> snapshot = *held;
        const std::tuple<BusArgument<Args>...> arguments(std::forward<Args>(args)...);
        for (const auto& listener : *snapshot)
            std::apply([&](const auto&... a) { listener.Invoke(a...); }, arguments);
    }

    // The number of listeners with the arguments Args under the name (0 when the name holds
    // another signature), or none when the name has no entry in the table of that arity.
    template <class... Args>
    static std::optional<std::size_t> ListenerCount(std::string_view eventName) {
        const Entry* entry = FindEntry<Args...>(eventName);
        if (!entry) return std::nullopt;
        const auto* held = std::any_cast<ListPtr<Args...>>(entry);
        return held ? (*held)->size() : 0;
    }

    // Tests only: empties all four tables. The game never clears them.
    static void Reset();

private:
    template <class... Args>
    using List = std::vector<MessageListener<Args...>>;
    // Replaced whole on every change, never edited, so that a running dispatch keeps its list.
    template <class... Args>
    using ListPtr = std::shared_ptr<const List<Args...>>;
    // A ListPtr of the entry's signature, or nothing after a mismatched removal emptied it.
    using Entry = std::any;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Table = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;

    template <class... Args>
    static Entry* FindEntry(std::string_view eventName) {
        static_assert(sizeof...(Args) <= kMaxArguments, "events carry at most three arguments");
        Table& table = TableFor(sizeof...(Args));
        auto it = table.find(eventName);
        return it == table.end() ? nullptr : &it->second;
    }
    template <class... Args>
    static Entry& EntryFor(std::string_view eventName) {
        if (Entry* entry = FindEntry<Args...>(eventName)) return *entry;
        return TableFor(sizeof...(Args)).emplace(std::string(eventName), Entry{}).first->second;
    }
    static Table& TableFor(std::size_t arity);
};

}  // namespace game::framework
