#pragma once
// Every key the game uses in the stored-settings store, in one place. The names are the stored
// data's interface: exact, case-sensitive, never renamed. Records are JSON texts under keys with
// the "KeyUtils." prefix, read with the empty string as default; single values have plain names
// and read 0 when absent. Flags are integers where only 1 counts as set (see StoredFlag).
namespace game::save {

struct KeyUtils {
    // JSON records (string values).
    static constexpr const char* SettingData = "KeyUtils.SettingData";      // music, sound, vibration
    static constexpr const char* PlayerData = "KeyUtils.PlayerData";        // the coin balance
    static constexpr const char* RankingData = "KeyUtils.RankingData";      // the leaderboard
    static constexpr const char* PlayerCountry = "KeyUtils.PlayerCountry";  // the chosen flag
    // The last stored value of each record that could not be used, kept (with its type) when a fresh
    // record replaced it.
    static constexpr const char* SettingDataBackup = "KeyUtils.SettingData.Backup";
    static constexpr const char* PlayerDataBackup = "KeyUtils.PlayerData.Backup";
    static constexpr const char* RankingDataBackup = "KeyUtils.RankingData.Backup";
    static constexpr const char* PlayerCountryBackup = "KeyUtils.PlayerCountry.Backup";
    // The name typed on the share screen (a plain string, not JSON).
    static constexpr const char* PlayerName = "KeyUtils.PlayerName";

    // Single values.
    static constexpr const char* TutorialEnable = "TutorialEnable";  // flag: the tutorial was dismissed
    static constexpr const char* Rate = "Rate";                      // flag: the in-app review has run
    // Float: advertising revenue gathered towards the next revenue analytics event.
    static constexpr const char* TroasCache = "TroasCache";
    static constexpr const char* UserConsent = "userConsent";  // flag: personalised ads allowed
    static constexpr const char* DidGDPR = "DidGDPR";          // flag: the consent question was answered
};

}  // namespace game::save
