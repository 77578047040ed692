#pragma once
#include <string>

#include "Services/Audio/SoundSource.h"

namespace app {

// Starts a one-shot sound by its sound name on a channel; the sound is freed when it ends. Throws when the
// sound cannot be started.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const std::string& soundName, SoundSource channel, float volume = 1.0f) = 0;
};

}  // namespace app
