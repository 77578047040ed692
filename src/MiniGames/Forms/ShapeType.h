#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

// The kinds of draggable shapes. The names make the basket's animation triggers ("Right<Name>",
// "Wrong<Name>"), the shapes' art keys and the scene data's spelling.
#define BERRYLAND_SHAPE_TYPES(X)                                                                                \
    X(Circle) X(Triangle) X(Square) X(Beaver) X(Rabbit) X(Nose) X(Bear) X(Fire) X(Frog) X(Marshmallows)           \
    X(Mushroom) X(Tail) X(Cloud) X(Paw) X(PoolFloat) X(Star) X(Turtle) X(Bubble) X(Duck) X(Foam) X(LeftEar)       \
    X(RightEar) X(Soap) X(Sponge) X(Tile) X(Apple) X(Basket) X(Cherry) X(Hive) X(Pear) X(Tree) X(Bicycle)         \
    X(Field) X(Flower) X(FrontWheel) X(Raccoon) X(RearWheel) X(Squirrel) X(Bee) X(Ears) X(Foot) X(Hedgehog) X(Red) \
    X(Violet) X(White) X(Yellow)

enum class ShapeType : std::int32_t { BERRYLAND_SHAPE_TYPES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<ShapeType> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_SHAPE_TYPES);
};

}  // namespace app
