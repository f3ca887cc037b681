/*
 * Turns the stored country number into a Country and back, with RecordText doing the reading, the
 * JSON checks and the backup. Construction already loads, and a load without a usable record saves
 * the default, so merely making a loader can write to the store.
 */
#include "save/player_country_data.h"

#include "save/key_utils.h"
#include "save/record_text.h"

namespace game::save {
namespace {

constexpr const char* kCountryMember = "0";

std::optional<PlayerCountrySaveLoad> ParsePlayerCountry(const nlohmann::json& json) {
    // Starting from the default makes {} read as VN, while {"0":21} is refused because the values
    // end at 20.
    auto value = static_cast<std::int32_t>(PlayerCountrySaveLoad{}.country);
    // A value without a flag would index past the flag lists.
    if (!RecordText::ReadMember(json, kCountryMember, value) || !IsCountryValue(value)) return std::nullopt;
    return PlayerCountrySaveLoad{.country = static_cast<Country>(value)};
}

}  // namespace

PlayerCountryData::PlayerCountryData() {
    Load();
}

void PlayerCountryData::Load() {
    if (auto stored = RecordText::Read<PlayerCountrySaveLoad>(
            KeyUtils::PlayerCountry, KeyUtils::PlayerCountryBackup, ParsePlayerCountry)) {
        playerCountry = *stored;
        return;
    }
    playerCountry = PlayerCountrySaveLoad{};
    Save();
}

void PlayerCountryData::Save() const {
    nlohmann::ordered_json json;
    json[kCountryMember] = static_cast<std::int32_t>(playerCountry.country);
    RecordText::Write(KeyUtils::PlayerCountry, json);
}

void PlayerCountryData::SetCountry(Country country) {
    playerCountry.country = country;
    Save();
}

}  // namespace game::save
