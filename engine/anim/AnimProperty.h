#pragma once
#include <optional>
#include <string_view>

namespace engine {

// What one timeline drives. x and y are pixels (100 per world unit, y up), rotation degrees
// counter-clockwise, scales factors, alpha 0..1, colour an RGBA tint, sprite a texture key.
enum class AnimProperty { X, Y, Rotation, ScaleX, ScaleY, Alpha, Color, Sprite };

std::optional<AnimProperty> ParseAnimProperty(std::string_view name);
std::string_view ToString(AnimProperty property);

}  // namespace engine
