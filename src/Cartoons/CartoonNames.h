/*
 * The cartoon ids and their texts: the eight strings follow the enumerators' order, None at 0 to
 * PomsyPart3 at 7, and must be changed together.
 */
#pragma once
#include <cstdint>

#include "Common/EnumNames.h"

namespace app {

enum class CartoonNames : std::int32_t {
    None = 0, FriboFull, FriboPart1, FriboPart2, PomsyFull, PomsyPart1, PomsyPart2, PomsyPart3
};

template <>
struct EnumNames<CartoonNames> {
    static constexpr std::array<std::string_view, 8> Names{"None",      "FriboFull",  "FriboPart1", "FriboPart2",
                                                           "PomsyFull", "PomsyPart1", "PomsyPart2", "PomsyPart3"};
};

}  // namespace app
