#include "platform/storage/player_prefs.h"

#include "platform/core/assert.h"
#include "platform/core/engine_reset.h"
#include "platform/storage/memory_settings_store.h"
#include "platform/storage/paths.h"
#include "platform/storage/sqlite_settings_store.h"

namespace platform {
namespace {

std::unique_ptr<SettingsStore>& Current() {
    static std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>();
    return store;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    LE_ASSERT_MAIN_THREAD();
    return Current()->GetInt(key).value_or(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    LE_ASSERT_MAIN_THREAD();
    Current()->SetInt(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    LE_ASSERT_MAIN_THREAD();
    return Current()->GetFloat(key).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    LE_ASSERT_MAIN_THREAD();
    Current()->SetFloat(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    LE_ASSERT_MAIN_THREAD();
    if (auto value = Current()->GetString(key)) return std::move(*value);
    return std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
    LE_ASSERT_MAIN_THREAD();
    Current()->SetString(key, std::move(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    LE_ASSERT_MAIN_THREAD();
    return Current()->HasKey(key);
}

std::optional<SettingsStore::Value> PlayerPrefs::GetValue(std::string_view key) {
    LE_ASSERT_MAIN_THREAD();
    return Current()->GetValue(key);
}

void PlayerPrefs::SetValue(std::string_view key, SettingsStore::Value value) {
    LE_ASSERT_MAIN_THREAD();
    Current()->SetValue(key, std::move(value));
}

std::vector<std::string> PlayerPrefs::Keys() {
    LE_ASSERT_MAIN_THREAD();
    return Current()->Keys();
}

bool PlayerPrefs::IsSaved(std::string_view key) {
    LE_ASSERT_MAIN_THREAD();
    return Current()->IsSaved(key);
}

void PlayerPrefs::Install(std::unique_ptr<SettingsStore> store) {
    LE_ASSERT_MAIN_THREAD();
    Current() = store ? std::move(store) : std::make_unique<MemorySettingsStore>();
}

void PlayerPrefs::UseMemoryStore() {
    LE_ASSERT_MAIN_THREAD();
    Install(std::make_unique<MemorySettingsStore>());
}

void PlayerPrefs::OpenDefault() {
    LE_ASSERT_MAIN_THREAD();
    Install(OpenSqliteSettingsStore(Paths::DataFolder() / kSettingsFileName));
}

const ResetRegistration kReset{ResetStage::ClearState, &PlayerPrefs::UseMemoryStore};

}  // namespace platform
