#pragma once
#include <string>

#include "MiniGames/TriggerAnimator.h"
#include "Services/Audio/AudioService.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app::fishing {

// The fisher by the sea: DoFishing casts (its animation trigger) and the reel's sound follows
// fishingDuration later; the wait ends with the fisher.
class Fisher : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService>;

    TriggerAnimator* animator = nullptr;
    std::string fishingAnimation = "Fishing";
    float fishingDuration = 0.3f;

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    engine::Task<> DoFishing();

private:
    AudioService* audioService_ = nullptr;
};

}  // namespace app::fishing
