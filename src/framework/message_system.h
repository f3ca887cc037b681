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
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/message_key.h"
#include "framework/message_listener.h"

namespace game {

namespace bus_detail {
template <class T>
struct Argument {
    using D = std::decay_t<T>;
    using type = std::conditional_t<std::is_same_v<D, const char*> || std::is_same_v<D, char*>, std::string,
                                    std::conditional_t<std::is_class_v<D> && std::is_invocable_r_v<void, D&> &&
                                                           !std::is_same_v<D, Callback>,
                                                       Callback, D>>;
};
}  // namespace bus_detail

// The type an argument of type T travels as.
template <class T>
using BusArgument = typename bus_detail::Argument<T>::type;

class MessageSystem {
public:
    static constexpr std::size_t kMaxArguments = 3;

    MessageSystem() = delete;

    template <class... Args>
    static void StartListening(std::string_view eventName, const MessageListener<Args...>& listener) {
        Entry& entry = EntryFor<Args...>(eventName);
        auto* list = std::any_cast<List<Args...>>(&entry);
        if (!list) {
            entry = List<Args...>{};  // another signature: its listeners are dropped
            list = std::any_cast<List<Args...>>(&entry);
        }
        list->push_back(listener);
    }

    // Removes the last listener equal to `listener`. Under a name whose listeners have another
    // signature the list is emptied; a name never subscribed stays absent.
    template <class... Args>
    static void StopListening(std::string_view eventName, const MessageListener<Args...>& listener) {
        Entry* entry = FindEntry<Args...>(eventName);
        if (!entry) return;
        auto* list = std::any_cast<List<Args...>>(entry);
        if (!list) {
            entry->reset();
            return;
        }
        auto last = std::find(list->rbegin(), list->rend(), listener);
        if (last != list->rend()) list->erase(std::next(last).base());
    }

    template <class... Args>
    static void TriggerEvent(std::string_view eventName, Args&&... args) {
        Entry* entry = FindEntry<BusArgument<Args>...>(eventName);
        if (!entry) return;
        const auto* list = std::any_cast<List<BusArgument<Args>...>>(entry);
        if (!list || list->empty()) return;
        const std::tuple<BusArgument<Args>...> arguments(std::forward<Args>(args)...);
        const List<BusArgument<Args>...> snapshot = *list;
        for (const auto& listener : snapshot)
            std::apply([&](const auto&... a) { listener.Invoke(a...); }, arguments);
    }

    // The number of listeners with the arguments Args under the name (0 when the name holds
    // another signature), or none when the name has no entry in the table of that arity.
    template <class... Args>
    static std::optional<std::size_t> ListenerCount(std::string_view eventName) {
        const Entry* entry = FindEntry<Args...>(eventName);
        if (!entry) return std::nullopt;
        const auto* list = std::any_cast<List<Args...>>(entry);
        return list ? list->size() : 0;
    }

    // Tests only: empties all four tables. The game never clears them.
    static void Reset();

private:
    template <class... Args>
    using List = std::vector<MessageListener<Args...>>;
    // A List of the entry's signature, or nothing after it was emptied by a mismatched removal.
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

}  // namespace game
