#pragma once
#include <cstdint>

#include "Common/EnumNames.h"

namespace app {

// The two characters that give the child five at the end of a won game.
enum class GiveFiveCharacter : std::int32_t { Pomsy = 0, Fribo = 1 };

template <>
struct EnumNames<GiveFiveCharacter> {
    static constexpr std::array<std::string_view, 2> Names{"Pomsy", "Fribo"};
};

}  // namespace app
