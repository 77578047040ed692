#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "Common/EnumNames.h"

namespace app::color_sort {

// The category of a sorting item and of the character that takes it: five colours, then three sizes.
enum class ColorType : std::int32_t { Orange = 0, Red = 1, Green = 2, Purple = 3, Blue = 4, Big = 5, Mid = 6, Small = 7 };

}  // namespace app::color_sort

namespace app {

template <>
struct EnumNames<color_sort::ColorType> {
    static constexpr std::array<std::string_view, 8> Names{"Orange", "Red",  "Green", "Purple",
                                                           "Blue",   "Big",  "Mid",   "Small"};
};

}  // namespace app
