#pragma once
// The country the player chose for the leaderboard, stored as {"0":<country value>} under
// KeyUtils::PlayerCountry; a new installation starts with Country::VN. Each loader holds its own
// copy from its load on and SetCountry writes the whole record at once. Main thread only.
#include "save/country.h"

namespace game::save {

struct PlayerCountrySaveLoad {
    Country country = Country::VN;
};

class PlayerCountryData {
public:
    PlayerCountryData();

    // Reads the stored record; with none (or an unusable one, such as a value without a flag)
    // starts a new record and saves it.
    void Load();
    void Save() const;
    Country GetCountry() const { return playerCountry.country; }
    void SetCountry(Country country);

private:
    PlayerCountrySaveLoad playerCountry;
};

}  // namespace game::save
