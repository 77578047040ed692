#pragma once
#include <functional>
#include <string>

#include "MiniGames/Bath/IBathCurtain.h"
#include "Services/Audio/AudioService.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"

namespace app::bath {

// The stage curtain between the bath's phases, a rig with four animations. The scene opens on it closed
// (the loop animation, started before the first frame). PlayIn closes it with the curtain sound, PlayOut
// opens it; each wait completes when its animation completes, and ends with the curtain's object.
class Curtain final : public engine::Component, public IBathCurtain {
public:
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string idleName = "idle";
    std::string inName = "in";
    std::string loopName = "loop";
    std::string outName = "out";

    void Initialize(AudioService& audioService) { _audioService = &audioService; }

    engine::Task<> PlayIn() override;
    engine::Task<> PlayOut() override;
    engine::Task<> PlayLoop();
    engine::Task<> PlayIdle();
    // Sets the animation on the first track; `onComplete` runs at each of its completions.
    void PlayAnimation(const std::string& animationName, bool loop, std::function<void()> onComplete);

protected:
    void Start() override;

private:
    engine::Task<> PlayOnce(std::string animationName);

    AudioService* _audioService = nullptr;
};

}  // namespace app::bath
