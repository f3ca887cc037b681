#include "save/stored_flag.h"

#include <variant>

#include "platform/core/log.h"
#include "platform/storage/player_prefs.h"

namespace game::save {
namespace {
constexpr int kSet = 1;
}  // namespace

bool StoredFlag::IsSet(std::string_view key) {
    const auto stored = platform::PlayerPrefs::GetValue(key);
    if (!stored) return false;
    // get_if gives null for another type instead of throwing, so a stored 0 or 2 returns false
    // silently and only a non-integer reaches the warning.
    if (const int* value = std::get_if<int>(&*stored)) return *value == kSet;
    platform::LogWarning("The stored flag {} holds something other than an integer; it counts as not set", key);
    return false;
}

void StoredFlag::Set(std::string_view key) {
    const auto stored = platform::PlayerPrefs::GetValue(key);
    // Reading it has already warned; replacing it is the mend, said plainly.
    if (stored && !std::holds_alternative<int>(*stored))
        platform::LogInfo("The stored flag {} held something other than an integer; it is replaced by 1", key);
    platform::PlayerPrefs::SetInt(key, kSet);
}

}  // namespace game::save
