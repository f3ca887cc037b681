// The coin balance from any stored text.
#include <limits>

#include "save/key_utils.h"
#include "save/player_save_load_data.h"
#include "stored_record.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StoreRecordText(game::save::KeyUtils::PlayerData, data, size);
    game::save::PlayerSaveLoadData coins;
    if (coins.GetCoins() < 0) __builtin_trap();  // a balance is never negative
    coins.UpdateCoin(std::numeric_limits<std::int32_t>::max());
    coins.UpdateCoin(std::numeric_limits<std::int32_t>::min());
    return 0;
}
