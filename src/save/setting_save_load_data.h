#pragma once
// The music, sound and vibration switches, stored as {"0":music,"1":sound,"2":vibration} under
// KeyUtils::SettingData. A new installation starts with all three on; a stored text that lacks a
// member reads that switch as off. Each loader holds its own copy from its load on and every setter
// writes the whole record at once (the last writer wins). Main thread only.
namespace game::save {

struct SettingData {
    bool isMusicOn = false;
    bool isSoundOn = false;
    bool isVibraOn = false;
};

class SettingSaveLoadData {
public:
    SettingSaveLoadData();

    // Reads the stored record; with none (or an unusable one) starts a new record and saves it.
    void Load();
    void Save() const;
    bool GetMusic() const { return settingData.isMusicOn; }
    bool GetSound() const { return settingData.isSoundOn; }
    bool GetVibra() const { return settingData.isVibraOn; }
    void SetMusic(bool enable);
    void SetSound(bool enable);
    void SetVibra(bool enable);

private:
    SettingData settingData;
};

}  // namespace game::save
