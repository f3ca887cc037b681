#include "save/record_text.h"

#include <limits>

#include "platform/log.h"

namespace game::save {
namespace {
// Enough of an unusable text to recognise it in the log without flooding it.
constexpr std::size_t kLoggedTextLimit = 200;
}  // namespace

void RecordText::Write(std::string_view key, const nlohmann::ordered_json& json) {
    platform::PlayerPrefs::SetString(key, json.dump());
}

bool RecordText::ReadMember(const nlohmann::json& object, const char* name, std::int32_t& field) {
    const auto member = object.find(name);
    if (member == object.end()) return true;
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

std::optional<nlohmann::json> RecordText::Parse(std::string_view key, const std::string& text) {
    if (text.empty()) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        WarnUnusable(key, text, "it is not valid JSON");
        return std::nullopt;
    }
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) {
        WarnUnusable(key, text, "it is not a JSON object");
        return std::nullopt;
    }
    return json;
}

void RecordText::WarnUnusable(std::string_view key, const std::string& text, std::string_view why) {
    const bool cut = text.size() > kLoggedTextLimit;
    platform::LogWarning("The stored record {} cannot be used ({}); starting a fresh one. It held: {}{}", key,
                         why, std::string_view(text).substr(0, kLoggedTextLimit), cut ? "..." : "");
}

}  // namespace game::save
