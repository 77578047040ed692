#pragma once
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace app {

// The name table of an enumeration whose values run from 0 without gaps, in value order. Each such enum
// specialises it next to its declaration:
//   template <> struct EnumNames<Language> { static constexpr std::array<std::string_view, 3> Names{...}; };
// The names are what keys, scene names and analytics values use, so they are spelled as stored.
template <typename E>
struct EnumNames;

template <typename E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::Names.size();
}

template <typename E>
constexpr bool IsDefined(std::int64_t value) {
    return value >= 0 && value < static_cast<std::int64_t>(EnumCount<E>());
}

// The value's name; empty for a value outside the table.
template <typename E>
constexpr std::string_view ToString(E value) {
    auto i = static_cast<std::int64_t>(value);
    return IsDefined<E>(i) ? EnumNames<E>::Names[static_cast<std::size_t>(i)] : std::string_view{};
}

namespace detail {
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
}  // namespace detail

// The value with this name (exact, or ASCII case ignored); none when no value has it.
template <typename E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto& names = EnumNames<E>::Names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (ignoreCase ? detail::EqualsIgnoreCase(names[i], name) : names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// Every value, ascending.
template <typename E>
std::vector<E> AllValues() {
    std::vector<E> out;
    for (std::size_t i = 0; i < EnumCount<E>(); ++i) out.push_back(static_cast<E>(i));
    return out;
}

}  // namespace app
