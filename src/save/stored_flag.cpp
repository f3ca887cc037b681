#include "save/stored_flag.h"

#include "platform/player_prefs.h"

namespace game::save {
namespace {
constexpr int kSet = 1;
}  // namespace

bool StoredFlag::IsSet(std::string_view key) {
    return platform::PlayerPrefs::GetInt(key) == kSet;
}

void StoredFlag::Set(std::string_view key) {
    platform::PlayerPrefs::SetInt(key, kSet);
}

}  // namespace game::save
