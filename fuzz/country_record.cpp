// The chosen country from any stored text.
#include "save/country.h"
#include "save/key_utils.h"
#include "save/player_country_data.h"
#include "stored_record.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StoreRecordText(game::save::KeyUtils::PlayerCountry, data, size);
    const game::save::PlayerCountryData country;
    // Whatever was stored, the country read has a flag.
    if (!game::save::IsCountryValue(static_cast<std::int32_t>(country.GetCountry()))) __builtin_trap();
    return 0;
}
