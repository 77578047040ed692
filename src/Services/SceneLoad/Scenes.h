#pragma once
#include <cstdint>

#include "Common/EnumNames.h"

namespace app {

// The scenes loaded by name; a scene's name is its value's name.
enum class Scenes : std::int32_t { Undefined = 0, LoadingScreen, Onboarding, MainMenu, Cartoon, TechnicalScene };

template <>
struct EnumNames<Scenes> {
    static constexpr std::array<std::string_view, 6> Names{"Undefined", "LoadingScreen", "Onboarding",
                                                           "MainMenu",  "Cartoon",       "TechnicalScene"};
};

}  // namespace app
