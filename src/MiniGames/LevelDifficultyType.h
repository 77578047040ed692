/*
 * Defines three difficulties numbered from 0, with their names listed in the same order.
 */
#pragma once
#include <cstdint>

#include "Common/EnumNames.h"

namespace app {

enum class LevelDifficultyType : std::int32_t { Easy = 0, Medium, Hard };

template <>
struct EnumNames<LevelDifficultyType> {
    static constexpr std::array<std::string_view, 3> Names{"Easy", "Medium", "Hard"};
};

}  // namespace app
