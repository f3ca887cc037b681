#pragma once
// A stored-settings store that lives only in memory: the default before a persistent store is
// installed, and what tests use. Values last as long as the object.
#include <map>

#include "platform/storage/settings_store.h"

namespace platform {

class MemorySettingsStore final : public SettingsStore {
public:
    std::vector<std::string> Keys() const override;

private:
    const Value* Find(std::string_view key) const override;
    void Write(std::string_view key, Value value) override;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
