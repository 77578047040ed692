#pragma once
#include <array>

#include "Services/Audio/SoundSource.h"

namespace app {

// The sound channels' mute state. Until the mixer is wired in, this keeps only what the application states
// ask of it: a mute acts on the channel as a whole, an unmute lifts it.
class AudioService {
public:
    void MuteAll(SoundSource channel, bool withFade = true);
    void UnmuteAll(SoundSource channel);
    bool IsMuted(SoundSource channel) const { return muted_[Index(channel)]; }

private:
    static std::size_t Index(SoundSource channel) { return static_cast<std::size_t>(channel); }
    std::array<bool, EnumCount<SoundSource>()> muted_{};
};

}  // namespace app
