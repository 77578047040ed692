/*
 * Defines the question identifiers and their printable names from a single list.
 */
#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// Both the enumerators and Names expand from this list, so an entry added here reaches both in the
// same order.
#define BERRYLAND_INTERACTIVE_NAMES(X) \
    X(None) X(WhoEatsRaspberries) X(WhereDoesTheBeeLive) X(AnimalThatCanJump) X(SelectWhatBunniesEat) \
    X(SelectTheBestLocationForTheBunny)

// The question moments of the cartoons.
enum class InteractiveNames : std::int32_t { BERRYLAND_INTERACTIVE_NAMES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<InteractiveNames> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_INTERACTIVE_NAMES);
};

}  // namespace app
