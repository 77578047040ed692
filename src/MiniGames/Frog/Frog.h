#pragma once
#include <string>

#include "MiniGames/TriggerAnimator.h"
#include "Services/Audio/AudioService.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace app::frog_game {

class Leaf;

// The frog. JumpTo fires its jump trigger, plays the jump sound, announces where it will land and moves there
// over jumpDuration; the move ends with the frog. `graphic`, when set, hops up and down during the jump.
class Frog : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService>;
    static constexpr engine::Ease JumpEase = engine::Ease::InOutCubic;

    std::string jumpRightAnimation = "Right";
    TriggerAnimator* animator = nullptr;
    engine::GameObject* graphic = nullptr;
    float jumpDuration = 0.6f;
    float hopHeight = 1.0f;
    engine::Vector3 offsetToLeaf{};

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    float JumpDuration() const { return jumpDuration; }
    engine::Task<> JumpTo(Leaf& leaf);

    engine::Event<engine::Vector3> OnStartJumpToPosition;

private:
    AudioService* audioService_ = nullptr;
};

}  // namespace app::frog_game
