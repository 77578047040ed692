#pragma once
#include "MiniGames/ISoundPlayer.h"
#include "engine/di/Types.h"

namespace app {

// Silence until the audio service takes over.
class StandInSoundPlayer final : public ISoundPlayer {
public:
    using Interfaces = engine::Types<ISoundPlayer>;
    void Play(const std::string&, SoundSource, float) override {}
};

}  // namespace app
