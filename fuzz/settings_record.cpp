// The music, sound and vibration switches from any stored text.
#include "save/key_utils.h"
#include "save/setting_save_load_data.h"
#include "stored_record.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StoreRecordText(game::save::KeyUtils::SettingData, data, size);
    game::save::SettingSaveLoadData settings;
    settings.SetMusic(!settings.GetMusic());
    return 0;
}
