#pragma once
// The countries that have a flag. Each value indexes the flag sprite lists and is what saved
// records store, so the values never change.
#include <cstdint>

#include "platform/core/enum_names.h"

namespace game::save {

enum class Country : std::int32_t {
    VN = 0,
    EN = 1,
    USA = 2,
    LUXEMBOURG = 3,
    GERMANY = 4,
    COTE = 5,
    KOREA = 6,
    ITALY = 7,
    TURKIYE = 8,
    FRANCE = 9,
    CANADA = 10,
    BRASIL = 11,
    CHINA = 12,
    JAPAN = 13,
    PHILIPPINES = 14,
    NGA = 15,
    ANDO = 16,
    MEXICO = 17,
    THAILAN = 18,
    MALAYSIA = 19,
    GREENLAND = 20,
};

// Each member's own name (the flag sprites are named by it).
inline constexpr platform::EnumNames<Country, 21> kCountryNames{{{
    {Country::VN, "VN"},
    {Country::EN, "EN"},
    {Country::USA, "USA"},
    {Country::LUXEMBOURG, "LUXEMBOURG"},
    {Country::GERMANY, "GERMANY"},
    {Country::COTE, "COTE"},
    {Country::KOREA, "KOREA"},
    {Country::ITALY, "ITALY"},
    {Country::TURKIYE, "TURKIYE"},
    {Country::FRANCE, "FRANCE"},
    {Country::CANADA, "CANADA"},
    {Country::BRASIL, "BRASIL"},
    {Country::CHINA, "CHINA"},
    {Country::JAPAN, "JAPAN"},
    {Country::PHILIPPINES, "PHILIPPINES"},
    {Country::NGA, "NGA"},
    {Country::ANDO, "ANDO"},
    {Country::MEXICO, "MEXICO"},
    {Country::THAILAN, "THAILAN"},
    {Country::MALAYSIA, "MALAYSIA"},
    {Country::GREENLAND, "GREENLAND"},
}}};

// Whether a stored integer names a country that has a flag.
constexpr bool IsCountryValue(std::int32_t value) {
    return value >= static_cast<std::int32_t>(Country::VN) &&
           value <= static_cast<std::int32_t>(Country::GREENLAND);
}

}  // namespace game::save
