/*
 * Converts animation properties to and from their text names by searching one shared table, so
 * both directions agree.
 */
#include "engine/anim/AnimProperty.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// A new enumerator needs a row here; without one its name does not parse and ToString gives "?".
constexpr std::array<std::pair<AnimProperty, std::string_view>, 8> kNames{{
    {AnimProperty::X, "x"},
    {AnimProperty::Y, "y"},
    {AnimProperty::Rotation, "rotation"},
    {AnimProperty::ScaleX, "scaleX"},
    {AnimProperty::ScaleY, "scaleY"},
    {AnimProperty::Alpha, "alpha"},
    {AnimProperty::Color, "color"},
    {AnimProperty::Sprite, "sprite"},
}};
}  // namespace

// Matching is case-sensitive: "scaleX" is found, "scalex" gives nullopt.
std::optional<AnimProperty> ParseAnimProperty(std::string_view name) {
    for (auto& [p, n] : kNames) {
        if (n == name) return p;
    }
    return std::nullopt;
}

std::string_view ToString(AnimProperty property) {
    for (auto& [p, n] : kNames) {
        if (p == property) return n;
    }
    return "?";
}

}  // namespace engine
