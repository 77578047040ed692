#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// The memory cards' pictures. The names are the pictures' art keys (MiniGames/Memories/Pictures/<Name>) and
// the level data's spelling.
#define BERRYLAND_LEAF_CHARACTERS(X)                                                                        \
    X(Frog) X(Fish) X(Turtle) X(Beaver) X(GoldFish) X(Flower) X(Bear) X(Bee) X(BeeHoney) X(Honey) X(Squirrel) \
    X(Wolf) X(Ball) X(Lifebuoy) X(Comb) X(Hairdryer) X(Pajama) X(Shower) X(Washcloth) X(Book) X(Colors)       \
    X(Present) X(Hat) X(Pyramid) X(CircleButton) X(Donut) X(Mountain) X(Orange) X(PinkFish) X(Pizza)          \
    X(Sandwich) X(Tomato) X(Waffle) X(Watermelon) X(Cheese) X(Cookie)

enum class LeafCharacters : std::int32_t { BERRYLAND_LEAF_CHARACTERS(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<LeafCharacters> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_LEAF_CHARACTERS);
};

}  // namespace app
