#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// The cartoons. A value's name is what the cartoon analytics events send. Values run from 0 without gaps.
#define BERRYLAND_CARTOON_NAMES(X) \
    X(None) X(FriboFull) X(FriboPart1) X(FriboPart2) X(PomsyFull) X(PomsyPart1) X(PomsyPart2) X(PomsyPart3)

enum class CartoonNames : std::int32_t { BERRYLAND_CARTOON_NAMES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<CartoonNames> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_CARTOON_NAMES);
};

}  // namespace app
