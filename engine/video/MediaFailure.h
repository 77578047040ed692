#pragma once
#include <stdexcept>

#include "engine/video/MediaError.h"

namespace engine {

// A MediaPlayer's Error as an exception, for code that awaits a player (MediaPlayerWaits.h).
struct MediaFailure : std::runtime_error {
    explicit MediaFailure(MediaError e) : std::runtime_error(e.message), error(std::move(e)) {}
    MediaError error;
};

}  // namespace engine
