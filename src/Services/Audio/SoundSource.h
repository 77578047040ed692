#pragma once
#include <cstdint>

#include "Common/EnumNames.h"

namespace app {

// The sound channels; each mutes and unmutes as a whole.
enum class SoundSource : std::int32_t { Default = 0, BackgroundMusic, View, MainMenu, MiniGame, Cartoon };

template <>
struct EnumNames<SoundSource> {
    static constexpr std::array<std::string_view, 6> Names{"Default",  "BackgroundMusic", "View",
                                                           "MainMenu", "MiniGame",        "Cartoon"};
};

}  // namespace app
