#pragma once
// The stored JSON texts of the saved records. Reading gives no record for an absent key, an empty
// text or the JSON literal null (a first run). It also gives none for a value that cannot be used:
// not a text, not valid JSON, or values that do not fit the record. Such a value is first copied,
// whatever its type, under the record's backup key (replacing an older backup) and a warning says
// so, so that the caller can start a fresh record without losing what was there. Writing stores the
// compact text at once. Main thread only.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/player_prefs.h"

namespace game::save {

class RecordText {
public:
    // Turns a parsed text into a record; none when the text does not fit it.
    template <class Record>
    using Parser = std::optional<Record> (*)(const nlohmann::json&);

    template <class Record>
    static std::optional<Record> Read(std::string_view key, std::string_view backupKey,
                                      Parser<Record> parse) {
        const std::optional<platform::SettingsStore::Value> stored = platform::PlayerPrefs::GetValue(key);
        if (!stored) return std::nullopt;
        const std::optional<nlohmann::json> json = Parse(key, backupKey, *stored);
        if (!json) return std::nullopt;
        std::optional<Record> record = parse(*json);
        if (!record) BackUp(key, backupKey, *stored, "its values do not fit the record");
        return record;
    }

    static void Write(std::string_view key, const nlohmann::ordered_json& json);

    // Keeps an unusable stored value, whatever its type, under `backupKey` (replacing an older
    // backup) and warns with `why`.
    static void BackUp(std::string_view key, std::string_view backupKey,
                       const platform::SettingsStore::Value& stored, std::string_view why);

    // Member readers for parsers. Each leaves `field` alone when `object` lacks the member and
    // answers false when the member is there but is not of the field's type and range.
    static bool ReadMember(const nlohmann::json& object, const char* name, std::int32_t& field);
    static bool ReadMember(const nlohmann::json& object, const char* name, bool& field);

private:
    static std::optional<nlohmann::json> Parse(std::string_view key, std::string_view backupKey,
                                               const platform::SettingsStore::Value& stored);
};

}  // namespace game::save
