#include "save/record_text.h"

#include <fmt/format.h>

#include <limits>
#include <type_traits>
#include <variant>

#include "platform/core/json_text.h"
#include "platform/core/log.h"

namespace game::save {
namespace {
// Enough of an unusable text to recognise it in the log; the whole of it goes to the backup.
constexpr std::size_t kLoggedTextLimit = 200;
}  // namespace

void RecordText::Write(std::string_view key, const nlohmann::ordered_json& json) {
    platform::PlayerPrefs::SetString(key, json.dump());
}

bool RecordText::ReadMember(const nlohmann::json& object, const char* name, std::int32_t& field) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    // The library parses a non-negative integer as unsigned and a negative one as signed, so each
    // form gets its own range check before narrowing: 2147483648 is refused here instead of
    // wrapping to a negative number. A fraction, even 1.0, is a float to the library and fails the
    // integer test below.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
        field = static_cast<std::int32_t>(value);
        return true;
    }
    if (!member->is_number_integer()) return false;
    const auto value = member->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    field = static_cast<std::int32_t>(value);
    return true;
}

bool RecordText::ReadMember(const nlohmann::json& object, const char* name, bool& field) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
    if (!member->is_boolean()) return false;
    field = member->get<bool>();
    return true;
}

std::optional<nlohmann::json> RecordText::Parse(std::string_view key, std::string_view backupKey,
                                                const platform::SettingsStore::Value& stored) {
    const std::string* text = std::get_if<std::string>(&stored);
    if (text == nullptr) {
        BackUp(key, backupKey, stored, "it is a number, not a text");
        return std::nullopt;
    }
    if (text->empty()) return std::nullopt;
    platform::JsonRead read = platform::ReadJsonText(*text);
    if (!read.ok()) {
        BackUp(key, backupKey, stored, read.error);
        return std::nullopt;
    }
    nlohmann::json& json = read.value;
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) {
        BackUp(key, backupKey, stored, "it is not a JSON object");
        return std::nullopt;
    }
    return std::move(json);
}

void RecordText::BackUp(std::string_view key, std::string_view backupKey,
                        const platform::SettingsStore::Value& stored, std::string_view why) {
    // Read before the new value is stored, or the comparison would see only that. Backing up an
    // equal value again is not reported as a replacement.
    const auto previous = platform::PlayerPrefs::GetValue(backupKey);
    const bool replaces = previous && *previous != stored;
    platform::PlayerPrefs::SetValue(backupKey, stored);
    const std::string held = std::visit(
        [](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                const bool cut = value.size() > kLoggedTextLimit;
                return fmt::format("the text {}{}", std::string_view(value).substr(0, kLoggedTextLimit),
                                   cut ? "..." : "");
            } else {
                return fmt::format("the number {}", value);
            }
        },
        stored);
    platform::LogWarning(
        "The stored record {} cannot be used ({}); kept it under {}{} and started a fresh one. It held {}",
        key, why, backupKey, replaces ? ", replacing an older backup" : "", held);
}

}  // namespace game::save
