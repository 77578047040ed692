/*
 * Lists the two animals and their printable names in the same order, so value 1 and name 1 both
 * mean Squirrel.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "Common/EnumNames.h"

namespace app::feed_animals {

enum class AnimalType : std::int32_t { Bear = 0, Squirrel = 1 };

}  // namespace app::feed_animals

namespace app {

template <>
struct EnumNames<feed_animals::AnimalType> {
    static constexpr std::array<std::string_view, 2> Names{"Bear", "Squirrel"};
};

}  // namespace app
