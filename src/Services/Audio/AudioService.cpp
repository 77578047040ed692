#include "Services/Audio/AudioService.h"

namespace app {

void AudioService::MuteAll(SoundSource channel, bool) { muted_[Index(channel)] = true; }

void AudioService::UnmuteAll(SoundSource channel) { muted_[Index(channel)] = false; }

engine::Task<> AudioService::Play(AudioName audioName, SoundSource soundSource, bool, float, bool, bool) {
    played_.emplace_back(audioName, soundSource);
    co_return;
}

}  // namespace app
