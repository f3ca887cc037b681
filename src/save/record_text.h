#pragma once
// The stored JSON texts of the saved records. Reading gives no record for an absent key, an empty
// text or the JSON literal null (a first run), and also, with a warning, for a text that is not
// valid JSON or whose values do not fit the record, so that the caller starts a fresh record
// instead of failing. Writing stores the compact text at once. Main thread only.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/player_prefs.h"

namespace game::save {

class RecordText {
public:
    // Turns a parsed text into a record; none when the text does not fit it.
    template <class Record>
    using Parser = std::optional<Record> (*)(const nlohmann::json&);

    template <class Record>
    static std::optional<Record> Read(std::string_view key, Parser<Record> parse) {
        const std::string text = platform::PlayerPrefs::GetString(key);
        const std::optional<nlohmann::json> json = Parse(key, text);
        if (!json) return std::nullopt;
        std::optional<Record> record = parse(*json);
        if (!record) WarnUnusable(key, text, "its values do not fit the record");
        return record;
    }

    static void Write(std::string_view key, const nlohmann::ordered_json& json);

    // Member readers for parsers. Each leaves `field` alone when `object` lacks the member and
    // answers false when the member is there but is not of the field's type and range.
    static bool ReadMember(const nlohmann::json& object, const char* name, std::int32_t& field);
    static bool ReadMember(const nlohmann::json& object, const char* name, bool& field);

private:
    static std::optional<nlohmann::json> Parse(std::string_view key, const std::string& text);
    static void WarnUnusable(std::string_view key, const std::string& text, std::string_view why);
};

}  // namespace game::save
