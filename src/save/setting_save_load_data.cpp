/*
 * Keeps the three switches in memory and rewrites the whole record on each setter call. Loading
 * goes through RecordText with ParseSettingData; when that gives nothing, kNewRecord is taken and
 * saved at once.
 */
#include "save/setting_save_load_data.h"

#include "save/key_utils.h"
#include "save/record_text.h"

namespace game::save {
namespace {

// These names are the stored format: after a change, existing records would lack the member and
// read that switch as off.
constexpr const char* kMusicMember = "0";
constexpr const char* kSoundMember = "1";
constexpr const char* kVibraMember = "2";
constexpr SettingData kNewRecord{.isMusicOn = true, .isSoundOn = true, .isVibraOn = true};

std::optional<SettingData> ParseSettingData(const nlohmann::json& json) {
    SettingData data;
    // One misfit rejects the whole record: with {"0":false,"1":1} the number is not a boolean, so
    // the music choice is dropped too and Load starts again with all three on.
    const bool fits = RecordText::ReadMember(json, kMusicMember, data.isMusicOn) &&
                      RecordText::ReadMember(json, kSoundMember, data.isSoundOn) &&
                      RecordText::ReadMember(json, kVibraMember, data.isVibraOn);
    if (!fits) return std::nullopt;
    return data;
}

}  // namespace

SettingSaveLoadData::SettingSaveLoadData() {
    Load();
}

void SettingSaveLoadData::Load() {
    if (auto stored = RecordText::Read<SettingData>(KeyUtils::SettingData, KeyUtils::SettingDataBackup,
                                                    ParseSettingData)) {
        settingData = *stored;
        return;
    }
    settingData = kNewRecord;
    Save();
}

void SettingSaveLoadData::Save() const {
    nlohmann::ordered_json json;
    json[kMusicMember] = settingData.isMusicOn;
    json[kSoundMember] = settingData.isSoundOn;
    json[kVibraMember] = settingData.isVibraOn;
    RecordText::Write(KeyUtils::SettingData, json);
}

void SettingSaveLoadData::SetMusic(bool enable) {
    settingData.isMusicOn = enable;
    Save();
}

void SettingSaveLoadData::SetSound(bool enable) {
    settingData.isSoundOn = enable;
    Save();
}

void SettingSaveLoadData::SetVibra(bool enable) {
    settingData.isVibraOn = enable;
    Save();
}

}  // namespace game::save
