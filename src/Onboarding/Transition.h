#pragma once
#include <string>

#include "MiniGames/ISoundPlayer.h"
#include "Services/Language/LanguageService.h"
#include "engine/di/Deps.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// The full-screen curtain of one scene. PlayIn closes it, PlayOut opens it; each plays the curtain sound
// (quieter in English), sets its animation of the curtain rig on track 0 (skipped when there is no rig or the
// rig lacks it) and waits its fixed duration, whatever the animation's length;
// IsShovingNow turns true at the end of PlayIn and false at the end of PlayOut. Calls are not guarded against
// overlap: the one that ends last sets the flag. A wait still running when the scene goes ends with
// OperationCanceled, so nothing of the unloaded scene is touched.
class Transition : public engine::Component {
public:
    using ConstructInject = engine::Deps<ISoundPlayer, LanguageService>;
    static constexpr const char* SoundName = "OnboardingTransition";
    static constexpr const char* RigFile = "anims/curtain.json";

    engine::SkeletonAnimation* graphic = nullptr;
    float inDuration = 0.7f;
    float outDuration = 0.7f;
    std::string inAnimation = "in";
    std::string outAnimation = "out";

    void Construct(ISoundPlayer& audioService, LanguageService& languageService);

    engine::Task<> PlayIn();
    engine::Task<> PlayOut();
    engine::Task<> Play();
    bool IsShovingNow() const { return isShovingNow_; }

private:
    engine::Task<> Run(std::string animation, float duration, bool closedAtEnd);

    ISoundPlayer* audioService_ = nullptr;
    LanguageService* languageService_ = nullptr;
    bool isShovingNow_ = false;
};

}  // namespace app
