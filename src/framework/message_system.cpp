#include "framework/message_system.h"

#include <array>

#include "platform/core/engine_reset.h"
#include "platform/core/log.h"

namespace game::framework {
namespace {

struct Bookkeeping {
    // Per number of arguments, the table of the signature that first subscribed each name.
    std::array<std::unordered_map<std::string, const void*, bus_detail::NameHash, std::equal_to<>>,
               kMaxEventArguments + 1>
        firstTables;
    // One per signature table that has held an entry.
    std::vector<void (*)()> clears;
};

// Made on first use, as the tables are.
Bookkeeping& State() {
    static Bookkeeping state;
    return state;
}

}  // namespace

void MessageSystem::NoteNewEntry(std::size_t arity, std::string_view name, const void* table,
                                 void (*clear)()) {
    auto& clears = State().clears;
    if (std::find(clears.begin(), clears.end(), clear) == clears.end()) clears.push_back(clear);
    CheckSignature(arity, name, table);
    State().firstTables[arity].emplace(std::string(name), table);
}

void MessageSystem::CheckSignature(std::size_t arity, std::string_view name, const void* table) {
    const auto& firstTables = State().firstTables[arity];
    const auto first = firstTables.find(name);
    if (first == firstTables.end() || first->second == table) return;
    LE_ASSERT(false, "one event name with the same number of arguments but other types: the two never meet");
    platform::LogError(
        "[MessageSystem] '{}' is used with other argument types than its first listeners take; "
        "the two never meet",
        name);
}

void MessageSystem::Reset() {
    LE_ASSERT_MAIN_THREAD();
    for (const auto clear : State().clears) clear();
    for (auto& firstTables : State().firstTables) firstTables.clear();
}

const platform::ResetRegistration kReset{platform::ResetStage::ClearState, &MessageSystem::Reset};

}  // namespace game::framework
