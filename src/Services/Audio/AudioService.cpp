#include "Services/Audio/AudioService.h"

namespace app {

void AudioService::MuteAll(SoundSource channel, bool) { muted_[Index(channel)] = true; }

void AudioService::UnmuteAll(SoundSource channel) { muted_[Index(channel)] = false; }

}  // namespace app
