#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// The digits of the number-finding game; each name is also the name of the digit's spoken sound.
#define BERRYLAND_LEVEL_NUMBERS_TYPES(X) \
    X(Zero) X(First) X(Second) X(Third) X(Fourth) X(Fifth) X(Sixth) X(Seventh) X(Eighth) X(Ninth)

enum class LevelNumbersType : std::int32_t { BERRYLAND_LEVEL_NUMBERS_TYPES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<LevelNumbersType> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_LEVEL_NUMBERS_TYPES);
};

}  // namespace app
