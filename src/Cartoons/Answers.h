#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

#define BERRYLAND_ANSWERS(X) \
    X(Wolf) X(Frog) X(Squirrel) X(Hollow) X(Nole) X(River) X(Hedgehog) X(Beaver) X(Carrot) X(Nuts) X(Caterpillar) X(Lair)

// The answers of the cartoon questions; analytics sends the value's name.
enum class Answers : std::int32_t { BERRYLAND_ANSWERS(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<Answers> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_ANSWERS);
};

}  // namespace app
