#pragma once
// The game's door to the stored settings: static reads with a default and writes, going to the
// installed store. Until a store is installed an empty in-memory store serves, so tests and tools
// never touch the player's file by accident. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/settings_store.h"

namespace platform {

class PlayerPrefs {
public:
    // The stored value, or `defaultValue` when the key is absent or holds another type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string value);
    static bool HasKey(std::string_view key);
    // The stored value with its type (none when absent), and a write of one, for code that keeps a
    // copy of whatever a key holds.
    static std::optional<SettingsStore::Value> GetValue(std::string_view key);
    static void SetValue(std::string_view key, SettingsStore::Value value);
    // Every stored key, in byte order.
    static std::vector<std::string> Keys();
    // Whether the value of `key` is in the settings file too (see SettingsStore::IsSaved).
    static bool IsSaved(std::string_view key);

    // Routes every later call to `store` (a fresh in-memory store when null).
    static void Install(std::unique_ptr<SettingsStore> store);
    // Installs a fresh, empty in-memory store.
    static void UseMemoryStore();
    // Installs the persistent store, the file kSettingsFileName in Paths::DataFolder().
    static void OpenDefault();
};

}  // namespace platform
