#pragma once
#include "MiniGames/ISoundPlayer.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The games' one-shot sounds through the app's audio service. A name that is no sound of the app throws
// std::invalid_argument at once; a sound that fails to load later is only logged, so a missing file never
// stops a game or its curtain.
class AudioServiceSoundPlayer final : public ISoundPlayer {
public:
    using Inject = engine::Deps<AudioService>;
    using Interfaces = engine::Types<ISoundPlayer>;
    explicit AudioServiceSoundPlayer(AudioService& audioService) : audioService_(audioService) {}

    void Play(const std::string& soundName, SoundSource channel, float volume = 1.0f) override;

private:
    AudioService& audioService_;
};

}  // namespace app
