#include "rules/booster_type.h"

#include <array>
#include <utility>

namespace game::rules {
namespace {
constexpr std::array<std::pair<BoosterType, std::string_view>, 7> kNames{{
    {BoosterType::LifeBooster, "LifeBooster"},
    {BoosterType::ShieldBooster, "ShieldBooster"},
    {BoosterType::ExpBooster, "ExpBooster"},
    {BoosterType::Boom, "Boom"},
    {BoosterType::MaxLevelBooster, "MaxLevelBooster"},
    {BoosterType::Chest, "Chest"},
    {BoosterType::None, "None"},
}};
}  // namespace

std::string_view ToString(BoosterType type) {
    for (const auto& [member, name] : kNames)
        if (member == type) return name;
    return {};
}

std::optional<BoosterType> BoosterTypeFromString(std::string_view name) {
    for (const auto& [member, memberName] : kNames)
        if (memberName == name) return member;
    return std::nullopt;
}

}  // namespace game::rules
