#include "save/player_save_load_data.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "save/key_utils.h"
#include "save/record_text.h"

namespace game::save {
namespace {

constexpr const char* kCoinsMember = "0";

std::optional<PlayerData> ParsePlayerData(const nlohmann::json& json) {
    PlayerData data;
    // No balance can be below nothing: a negative one is as unusable as a fraction.
    if (!RecordText::ReadMember(json, kCoinsMember, data.coins) || data.coins < 0) return std::nullopt;
    return data;
}

}  // namespace

PlayerSaveLoadData::PlayerSaveLoadData() {
    Load();
}

void PlayerSaveLoadData::Load() {
    if (auto stored =
            RecordText::Read<PlayerData>(KeyUtils::PlayerData, KeyUtils::PlayerDataBackup, ParsePlayerData)) {
        playerData = *stored;
        return;
    }
    playerData = PlayerData{.coins = PlayerData::kStartCoins};
    Save();
}

void PlayerSaveLoadData::Save() const {
    nlohmann::ordered_json json;
    json[kCoinsMember] = playerData.coins;
    RecordText::Write(KeyUtils::PlayerData, json);
}

void PlayerSaveLoadData::UpdateCoin(std::int32_t value) {
    // Computed wider, so that a huge reward saturates instead of wrapping round.
    const std::int64_t sum = std::int64_t{playerData.coins} + value;
    if (sum < 0) {
        platform::LogWarning("Spending {} coins with {} in hand; the balance stops at 0",
                             -std::int64_t{value}, playerData.coins);
    }
    playerData.coins =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    Save();
    // The moment each balance was saved, for the fault trials that check none is lost.
    platform::LogDebug("coins: {} saved", playerData.coins);
}

}  // namespace game::save
