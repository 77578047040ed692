#pragma once
#include "MainMapMenu/ScreensScroller.h"
#include "MainMapMenu/Screens/AudioTaleScreen/NightCharacter.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/SoundClipHandle.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"

namespace app {

// Pomsy in her pyjamas: her action also yawns aloud (when she is shown), and any scroll of the map fades the
// yawn out within half a second. The yawn is loaded once, when she is made.
class NightPomsy final : public NightCharacter {
public:
    using ConstructInject = engine::Deps<AudioService, ScreensScroller>;
    void Construct(AudioService& audioService, ScreensScroller& screensScroller);

    void PlayAnimation() override;
    const SoundClipHandle& Yawn() const { return soundClip_; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> LoadYawn();

    AudioService* audioService_ = nullptr;
    engine::Subscription screenChanging_;
    SoundClipHandle soundClip_;
};

}  // namespace app
