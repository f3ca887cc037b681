#pragma once
// std::from_chars for floating-point numbers under one name on every target. The browser
// toolchain's library converts only integers, so there the text is checked for what from_chars
// refuses (leading spaces, a plus sign) or reads otherwise (a hexadecimal prefix) and read with strtod, whose
// "C" locale is the only one a page has (StrtodFromChars). Same results and errors as std::from_chars in its
// general format: ptr just past the number, errc::invalid_argument when none starts at `first`,
// errc::result_out_of_range (value untouched) when it does not fit.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <version>

namespace platform {

template <class Float>
std::from_chars_result StrtodFromChars(const char* first, const char* last, Float& value) {
    static_assert(std::is_floating_point_v<Float>);
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || std::isspace(static_cast<unsigned char>(*digits)) || *digits == '+')
        return {first, std::errc::invalid_argument};
    // "0x1p3" is a 0 followed by other text, as from_chars reads it, not a hexadecimal number.
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) last = digits + 1;
    const std::string text(first, last);  // strtod needs the end of the text marked
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* past = first + (end - text.c_str());
    const double size = std::fabs(read);
    const bool tooSmall = read != 0 && size < static_cast<double>(std::numeric_limits<Float>::denorm_min());
    if (errno == ERANGE || tooSmall || (std::isfinite(read) && size > std::numeric_limits<Float>::max()))
        return {past, std::errc::result_out_of_range};
    value = static_cast<Float>(read);
    return {past, std::errc{}};
}

template <class Float>
std::from_chars_result FloatFromChars(const char* first, const char* last, Float& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return StrtodFromChars(first, last, value);
#endif
}

}  // namespace platform
