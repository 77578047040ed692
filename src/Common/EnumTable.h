#pragma once
#include <array>
#include <string_view>

#include "Common/EnumNames.h"

// Expands an X-macro list of enumerator names into the enumerators and the matching name table, so the
// names that double as keys can never drift from the values:
//   #define MY_VALUES(X) X(First) X(Second)
//   enum class My : std::int32_t { MY_VALUES(BERRYLAND_ENUM_VALUE) };
//   template <> struct EnumNames<My> { static constexpr auto Names = BERRYLAND_ENUM_NAMES(MY_VALUES); };
#define BERRYLAND_ENUM_VALUE(name) name,
#define BERRYLAND_ENUM_NAME(name) std::string_view{#name},
#define BERRYLAND_ENUM_NAMES(list) std::to_array<std::string_view>({list(BERRYLAND_ENUM_NAME)})
