#include "save/stored_flag.h"

#include <variant>

#include "platform/log.h"
#include "platform/player_prefs.h"

namespace game::save {
namespace {
constexpr int kSet = 1;
}  // namespace

bool StoredFlag::IsSet(std::string_view key) {
    return platform::PlayerPrefs::GetInt(key) == kSet;
}

void StoredFlag::Set(std::string_view key) {
    const auto stored = platform::PlayerPrefs::GetValue(key);
    if (stored && !std::holds_alternative<int>(*stored))
        platform::LogWarning("The stored flag {} held something other than an integer; it is replaced by 1",
                             key);
    platform::PlayerPrefs::SetInt(key, kSet);
}

}  // namespace game::save
