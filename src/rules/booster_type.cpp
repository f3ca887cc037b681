#include "rules/booster_type.h"

#include "platform/core/enum_names.h"

namespace game::rules {
namespace {
constexpr platform::EnumNames<BoosterType, 7> kNames{{{
    {BoosterType::LifeBooster, "LifeBooster"},
    {BoosterType::ShieldBooster, "ShieldBooster"},
    {BoosterType::ExpBooster, "ExpBooster"},
    {BoosterType::Boom, "Boom"},
    {BoosterType::MaxLevelBooster, "MaxLevelBooster"},
    {BoosterType::Chest, "Chest"},
    {BoosterType::None, "None"},
}}};
}  // namespace

std::string_view ToString(BoosterType type) { return kNames.NameOf(type); }

std::optional<BoosterType> BoosterTypeFromString(std::string_view name) { return kNames.ValueOf(name); }

}  // namespace game::rules
