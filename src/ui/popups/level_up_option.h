#pragma once
// How a level-up offer is paid, with the names the run report and logs use.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/enum_names.h"

namespace game::ui {

enum class LevelUpOption : std::int32_t {
    None = 0,  // no offer on the card: buying does nothing
    Coins = 1,
    Ads = 2,  // a rewarded advertisement
};

inline constexpr platform::EnumNames<LevelUpOption, 3> kLevelUpOptionNames{{{
    {LevelUpOption::None, "None"},
    {LevelUpOption::Coins, "Coins"},
    {LevelUpOption::Ads, "Ads"},
}}};

inline std::string_view ToString(LevelUpOption option) {
    return kLevelUpOptionNames.NameOf(option);
}

}  // namespace game::ui
