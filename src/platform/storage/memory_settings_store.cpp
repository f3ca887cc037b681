#include "platform/storage/memory_settings_store.h"

namespace platform {

const SettingsStore::Value* MemorySettingsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void MemorySettingsStore::Write(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

std::vector<std::string> MemorySettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

}  // namespace platform
