#pragma once
#include <array>
#include <utility>
#include <vector>

#include "Common/AudioName.h"
#include "Services/Audio/SoundSource.h"
#include "engine/tasks/Task.h"

namespace app {

// The sound channels' mute state. Until the mixer is wired in, this keeps only what the application states
// ask of it: a mute acts on the channel as a whole, an unmute lifts it.
class AudioService {
public:
    void MuteAll(SoundSource channel, bool withFade = true);
    void UnmuteAll(SoundSource channel);
    bool IsMuted(SoundSource channel) const { return muted_[Index(channel)]; }

    // Records the request (the sound itself comes with the mixer); completes at once.
    engine::Task<> Play(AudioName audioName, SoundSource soundSource, bool loop = false, float volume = 1.0f,
                        bool withFadeIn = false, bool autoClear = true);
    const std::vector<std::pair<AudioName, SoundSource>>& Played() const { return played_; }

private:
    static std::size_t Index(SoundSource channel) { return static_cast<std::size_t>(channel); }
    std::array<bool, EnumCount<SoundSource>()> muted_{};
    std::vector<std::pair<AudioName, SoundSource>> played_;
};

}  // namespace app
