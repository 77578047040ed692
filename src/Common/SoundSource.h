#pragma once
#include <cstdint>

#include "Common/EnumNames.h"
#include "Common/EnumTable.h"

namespace app {

#define BERRYLAND_SOUND_SOURCES(X) X(Default) X(BackgroundMusic) X(View) X(MainMenu) X(MiniGame) X(Cartoon)

// The sound channels: every sound plays on one, and a channel is muted, faded, paused or stopped as a whole.
enum class SoundSource : std::int32_t { BERRYLAND_SOUND_SOURCES(BERRYLAND_ENUM_VALUE) };

template <>
struct EnumNames<SoundSource> {
    static constexpr auto Names = BERRYLAND_ENUM_NAMES(BERRYLAND_SOUND_SOURCES);
};

}  // namespace app
