#include "platform/memory_settings_store.h"

namespace platform {

const SettingsStore::Value* MemorySettingsStore::Find(std::string_view key) const {
    // The map's transparent comparator accepts the view directly, without building a string.
    const auto found = values_.find(key);
    // Points into the map: a later Write to this key changes the value seen.
    return found == values_.end() ? nullptr : &found->second;
}

void MemorySettingsStore::Write(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace platform
