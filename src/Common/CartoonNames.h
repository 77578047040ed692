#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// The cartoons. A value's name is what the cartoon analytics events send. Values run from 0 without gaps.
#define APP_CARTOON_NAMES(X) \
    X(None) X(FriboFull) X(FriboPart1) X(FriboPart2) X(PomsyFull) X(PomsyPart1) X(PomsyPart2) X(PomsyPart3)

#define APP_ENUM_VALUE(name) name,
#define APP_ENUM_NAME(name) #name,
#define APP_ENUM_ONE(name) +1

enum class CartoonNames : std::int32_t { APP_CARTOON_NAMES(APP_ENUM_VALUE) };

inline constexpr std::array<std::string_view, 0 APP_CARTOON_NAMES(APP_ENUM_ONE)> CartoonNamesTable{APP_CARTOON_NAMES(APP_ENUM_NAME)};

#undef APP_ENUM_ONE
#undef APP_ENUM_NAME
#undef APP_ENUM_VALUE

// The value's name; empty for a value outside the enumeration.
std::string_view ToString(CartoonNames cartoon);
// The value of exactly this name, if any.
std::optional<CartoonNames> ParseCartoonNames(std::string_view name);

}  // namespace app
