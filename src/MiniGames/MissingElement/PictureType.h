#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// The pictures of the missing-element game; the names are the scene data's and the art's spelling.
#define BERRYLAND_PICTURE_TYPES(X) X(Forest) X(Beach) X(Bath) X(Flowers) X(Garden) X(Animals)

enum class PictureType : std::int32_t { BERRYLAND_PICTURE_TYPES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<PictureType> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_PICTURE_TYPES);
};

}  // namespace app
