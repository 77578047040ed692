#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

#define BERRYLAND_LEVEL_DIFFICULTY_TYPES(X) X(Easy) X(Medium) X(Hard)

enum class LevelDifficultyType : std::int32_t { BERRYLAND_LEVEL_DIFFICULTY_TYPES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<LevelDifficultyType> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_LEVEL_DIFFICULTY_TYPES);
};

}  // namespace app
