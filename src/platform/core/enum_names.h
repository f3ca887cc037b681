#pragma once
// EnumNames: the one table between an enumeration's members and their names (stored texts, resource
// paths, analytics words, command-line values). Lookups go both ways and answer an unknown value
// with an empty name and an unknown name with none, so that a bad stored or typed text never becomes
// a member by accident. Iterating gives the entries in table order.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

template <class E, std::size_t N>
class EnumNames {
public:
    using Entry = std::pair<E, std::string_view>;

    constexpr explicit EnumNames(const std::array<Entry, N>& entries) : entries_(entries) {}

    // The member's name; empty for a value the table does not hold.
    constexpr std::string_view NameOf(E value) const {
        for (const auto& [member, name] : entries_)
            if (member == value) return name;
        return {};
    }
    // The member of that exact name; none for any other text.
    constexpr std::optional<E> ValueOf(std::string_view text) const {
        for (const auto& [member, name] : entries_)
            if (name == text) return member;
        return std::nullopt;
    }

    constexpr std::size_t size() const { return N; }
    constexpr auto begin() const { return entries_.begin(); }
    constexpr auto end() const { return entries_.end(); }

private:
    std::array<Entry, N> entries_;
};

}  // namespace platform
