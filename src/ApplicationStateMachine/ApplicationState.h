/*
 * Numbers the app's screen states and gives each its text name.
 */
#pragma once
#include <cstdint>

#include "Common/EnumNames.h"

namespace app {

enum class ApplicationState : std::int32_t { None = 0, Loading, Onboarding, MainMenu, Cartoon, MiniGame, GameSwitchState };

// Names follow the values in order from 0, so MiniGame, value 5, is the sixth entry.
template <>
struct EnumNames<ApplicationState> {
    static constexpr std::array<std::string_view, 7> Names{"None",    "Loading",  "Onboarding",     "MainMenu",
                                                           "Cartoon", "MiniGame", "GameSwitchState"};
};

}  // namespace app
