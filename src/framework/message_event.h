#pragma once
// An event of the message bus: its name, and the argument types that its triggers pass and its
// listeners take. The bus takes the event, not its name, so a trigger with other arguments or a
// listener of another signature fails to build. The name is the event's text for logs and analytics;
// the catalogue of events is MessageKey.
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

namespace game::framework {

// The callback argument some events carry ("GameUI.ShowWarningPanel").
using Callback = std::function<void()>;

inline constexpr std::size_t kMaxEventArguments = 3;

template <class... Args>
class Event {
public:
    static_assert(sizeof...(Args) <= kMaxEventArguments, "an event carries at most three arguments");
    static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...),
                  "an event's arguments are value types: the bus passes each one read-only");

    // From a constant only, so that the text outlives every use of the event.
    consteval explicit Event(std::string_view name) : name_(name) {}

    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

}  // namespace game::framework
