#pragma once
#include <cstdint>

#include "Common/EnumTable.h"

namespace app {

// The puzzle's characters. The names are written to the log as they are spelled here.
#define BERRYLAND_PUZZLE_CHARACTERS(X)                                                                         \
    X(Undefine) X(Badger) X(Bear_cub) X(Beaver) X(Bear) X(Deer) X(Duck) X(Frog) X(Lizard) X(Otter) X(Raccoon) \
    X(Squirrel) X(Swoan) X(Pomsy) X(Turtle) X(Wolf)

enum class Characters : std::int32_t { BERRYLAND_PUZZLE_CHARACTERS(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<Characters> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_PUZZLE_CHARACTERS);
};

}  // namespace app
